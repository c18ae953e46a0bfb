#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "cli/CommandLine.h"

namespace wexo4 {

// What a record tells an adult, per learner and per day, in the language the
// program speaks and with the locale's dates: exercises finished and left
// unfinished, steps right first time, mistakes by kind in words (the most
// common first), hints by level, the median time of a finished exercise and
// the highest level reached; with `detail` a line per exercise as well.
// Every count in its plural form (record/SummaryWords.h).
// Rows it cannot read are counted and named by their line, and skipped. It
// reads the record as a stream, and keeps what it tallies in bounded memory
// whatever the file holds: a large school's record of years fits, and past
// that the rows of the learners, days and exercises met after it was full
// are counted in a last line, not summarised.
struct Summary {
    QString text;
    bool isRecord = true;  // false: the text says why the file is no record of this program
};
[[nodiscard]] Summary Summarise(QIODevice& record, const QLocale& locale, bool detail);

// The same, given a part at a time as it is made, so that no more of it is
// held than a learner's day: false from `put` stops it.
using SummaryOutput = std::function<bool(const QString&)>;
enum class Summarised : std::uint8_t { Whole, NotARecord, Stopped };
[[nodiscard]] Summarised Summarise(QIODevice& record, const QLocale& locale, bool detail,
                                   const SummaryOutput& put);
[[nodiscard]] Summary Summarise(QByteArrayView record, const QLocale& locale, bool detail);

// What `wexo4 --summary [FILE] [--detail]` prints, and where: the summary of
// the record in FILE, or of the default record for an empty FILE, with the
// locale's dates in the language the program speaks ("" for English); or,
// on standard error with exit code 1, why there is none.
[[nodiscard]] CommandLineAnswer AnswerSummary(const QString& file, bool detail,
                                              const QString& language);
// The same printed as it is made, a learner's day at a time, and the exit
// code; a part that cannot be written ends it as WriteAnswer does.
[[nodiscard]] int PrintSummary(const QString& file, bool detail, const QString& language,
                               std::FILE* out, std::FILE* err);

// The locale whose dates and numbers go with the language the program speaks
// ("" for English, which takes the system's locale if that is English too).
[[nodiscard]] QLocale LocaleForLanguage(const QString& language);

// The rung of the ladder that the learner's last exercise in the record
// came from, if any did: where --level continue starts. The learner is the
// same as a person would tell it (LearnerKey). A file that cannot be read,
// or holds no record, has none.
[[nodiscard]] std::optional<int> LastRungReached(QIODevice& record, const QString& learner);
[[nodiscard]] std::optional<int> LastRungReached(QByteArrayView record, const QString& learner);

// What --level continue finds of a learner in the file at a path.
struct RungFound {
    // The file is there but is no record this program can read (a folder, a
    // FIFO, another program's file): recording refuses it and says why, so
    // nothing is to be told of the learner's earlier practice.
    bool refused = false;
    std::optional<int> rung;  // as LastRungReached; none for an absent file
};
[[nodiscard]] RungFound LastRungReachedIn(const QString& path, const QString& learner);

// The learners the record names, each once as a person would tell them
// apart (LearnerKey) and spelled as last written (its accents composed,
// NFC), in the order of the
// system's locale; a learner recorded without a name is left out, and so is
// everything of a file that cannot be read or holds no record. It holds a
// school's learners many times over, in bounded memory: the learners met
// after it is full are left out.
[[nodiscard]] QStringList LearnersNamed(QIODevice& record);
[[nodiscard]] QStringList LearnersNamedIn(const QString& path);

}  // namespace wexo4
