#pragma once

#include <QProxyStyle>

namespace wexo4 {

// The menu bar's look in the desktop's own style, with the room beside each
// item's text grown with the zoom as the text grows; at 100 % it is the
// style's own. Heights are the style's, so the window's layout is not moved.
class MenuBarStyle final : public QProxyStyle {
public:
    MenuBarStyle() = default;

    void SetPercent(int percent) { percent_ = percent; }

    [[nodiscard]] QSize sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& contents,
                                         const QWidget* widget) const override;

private:
    int percent_ = 100;
};

}  // namespace wexo4
