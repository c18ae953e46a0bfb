/*
 * Widens a menu bar item by scaling only the room the base style adds to its contents.
 */
#include "window/MenuBarStyle.h"

namespace wexo4 {

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& contents, const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_MenuBarItem) {
        const int room = size.width() - contents.width();
        // Rounded half up: 10 pixels at 125 % become 13.
        size.setWidth(contents.width() + (room * percent_ + 50) / 100);
    }
    return size;
}

}  // namespace wexo4
