#pragma once

#include <QString>
#include <QtGlobal>

namespace wexo4 {

// The words the summary names and counts with, in the language the program
// speaks: a kind of mistake by the key the record keeps for it, a count in
// the plural form its number takes, and a duration with its units. It reads
// no record and counts nothing itself.

// "forgot the carry" for "forgot-carry"; a wrong digit the record names no
// kind for, a digit several kinds fit ("unclear"), and a key this program
// does not know each have a name of their own. Never the key itself.
[[nodiscard]] QString MistakeKindName(const QString& key);

// The text, whose %n stands for the count, in the form the count takes.
[[nodiscard]] QString Counted(const char* text, qint64 count);

// "12 min 40 s", "45 s", "1 h 5 min"; a time that ran backwards, as a clock
// set back makes it, is no duration and is told as unknown.
[[nodiscard]] QString Duration(qint64 seconds);

}  // namespace wexo4
