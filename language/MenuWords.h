#pragma once

#include <QString>

namespace wexo4 {

// The menu bar's texts, '&' before the letter that Alt underlines.
//: A menu bar item: it drops the exercise and poses a new one. '&' goes before
//: the letter that Alt+letter picks; the three items need three different
//: letters. The bar holds all three items in 435 pixels at 100 %.
constexpr auto NewProblemItem = QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "&New problem");
//: A menu bar item: it ends the program. '&' as in "&New problem".
constexpr auto QuitItem = QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "&Quit");
//: A menu bar item: it shows the notice about the program. '&' as in "&New problem".
constexpr auto AboutItem = QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "&About");

// A menu item's text as a sentence names it: "&New problem" -> "New problem",
// "Save && &quit" -> "Save & quit".
[[nodiscard]] QString MenuItemWords(const QString& itemText);

// The hint at the end of an exercise in the program's language, naming New
// problem and Quit with the words the menu shows for them.
[[nodiscard]] QString CompletedHint();

}  // namespace wexo4
