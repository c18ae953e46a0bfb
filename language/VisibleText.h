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
// and the joiners that some scripts and emoji need. A backslash stays as
// it is too, unless it would be read as the start of an escape: before a
// backslash, an escape, or x and two hexadecimal digits or u and four it is
// doubled, so a name typed as "\x1b" shows as "\\x1b" and one that holds
// an ESC as "\x1b". So every shown text reads back as one text only: "\\"
// is a backslash, "\x" and "\u" with their digits the character they name,
// and any other backslash itself. The text as stored is never changed.
[[nodiscard]] QString VisibleText(const QString& text);

}  // namespace wexo4
