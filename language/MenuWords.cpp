#include "language/MenuWords.h"

#include <QCoreApplication>

namespace wexo4 {

namespace {

constexpr auto MenuContext = "wexo4::Twexo4f1";

}  // namespace

QString MenuItemWords(const QString& itemText) {
    QString words;
    for (qsizetype index = 0; index < itemText.size(); ++index) {
        // "&&" is a plain '&'; a lone '&' only marks the next letter.
        if (itemText[index] == '&' && ++index == itemText.size()) {
            break;
        }
        words += itemText[index];
    }
    return words;
}

QString CompletedHint() {
    //: The second message line at the end of an exercise. %1 and %2 are the
    //: menu items "New problem" and "Quit" as the menu shows them. The ten
    //: spaces in front set the line in under the one above; the line has room
    //: for about 50 characters.
    return QCoreApplication::translate("wexo4::MenuWords", "          (Click '%1' or '%2')")
        .arg(MenuItemWords(QCoreApplication::translate(MenuContext, NewProblemItem)),
             MenuItemWords(QCoreApplication::translate(MenuContext, QuitItem)));
}

}  // namespace wexo4
