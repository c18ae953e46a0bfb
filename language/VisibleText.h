#pragma once

#include <QString>

namespace wexo4 {

// A text the program did not write itself (a learner's name, a field read
// from a record, a file's name) as it may be shown: on a terminal, in the
// window and to a screen reader. Each control character, each line or
// paragraph separator, and each character that reverses or embeds the
// direction of the text around it is replaced by a visible escape, \x1b or
// \u202e, so that a text can neither drive a terminal nor show itself out
// of order. Every other character stays as it is: accents, every script,
// and the joiners that some scripts and emoji need. A backslash stays too,
// so a text that holds "\x1b" itself reads the same as an escape.
[[nodiscard]] QString VisibleText(const QString& text);

}  // namespace wexo4
