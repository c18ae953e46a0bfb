#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

#include "tutor/CarryDigits.h"
#include "tutor/Sheet.h"

namespace wexo4 {

// What the program's arguments ask for, read before any window system is
// reached, so that the answers need no display.
enum class CommandLineRequest {
    Run,      // open the window
    Help,     // --help or -h
    Version,  // --version
    Misuse,   // an option or argument the program does not know, or a bad value
    Summary,  // --summary: print the record's summary, with no window
    Report,   // --report: write the teacher's report, and open it with --open
};

// Why arguments were refused.
enum class Refusal : std::uint8_t {
    Unknown,       // an option or argument the program does not know
    MissingValue,  // an option given without the value it needs
    BadValue,      // a value the option does not take
    Together,      // two options that exclude each other
    Needs,         // an option that works only with another one
};

// What the learner practises: a rung of the ladder, or one shape.
struct PracticeOptions {
    std::optional<int> level;           // --level K, a rung of the ladder
    bool levelContinue = false;         // --level continue: where the record last was
    std::optional<tutor::Shape> shape;  // --size MxN
    tutor::Carries carries = tutor::Carries::Any;
    std::optional<tutor::CarryDigitsMode> carryDigits;  // --carry-digits
};

struct RecordOptions {
    bool enabled = false;
    QString file;  // empty: $XDG_DATA_HOME/wexo4/record.csv
    QString learner;
    bool askLearner = false;  // --learner ask: the learner picks their name in a window first
};

struct SummaryOptions {
    bool requested = false;
    QString file;  // empty: the default record
    bool detail = false;
};

struct ReportOptions {
    bool requested = false;
    QStringList inputs;  // records and folders of records; none: the default record
    QString output;      // empty: the user's cache
    bool open = false;   // --open: open the report in the desktop's browser
    // --since DATE and --until DATE: the days the report counts, both
    // included, as local dates; invalid: from the records' first day, to today.
    QDate since;
    QDate until;
};

struct CommandLineReading {
    CommandLineRequest request = CommandLineRequest::Run;
    // The first unknown option or argument, or the option refused.
    QString misused;
    Refusal refusal = Refusal::Unknown;
    QString value;    // a bad value, as typed
    QString other;    // the option it clashes with, or needs
    QString another;  // a second option it would work with
    PracticeOptions practice;
    RecordOptions record;
    SummaryOptions summary;
    ReportOptions report;
};

// How an option of the program's own takes its value.
enum class Takes : std::uint8_t {
    Nothing,
    Value,        // after a space or an "="
    JoinedValue,  // only after an "=", and it may go without
};

// A line of the help: what follows the option's name, as typed, and what it
// does, a translatable text that the option's facts fill.
struct OptionHelp {
    const char* spelling = nullptr;  // " K", "[=FILE]"; nullptr: no such line
    const char* description = nullptr;
};

// One of the program's own options: how it is read, what the help says of
// it, what a bad value is told, and which options it needs or excludes. The
// one table of these drives the parsing, the help and the tests.
struct Option {
    const char* name = nullptr;       // as typed, with its two dashes
    const char* shortName = nullptr;  // "-h", or none
    Takes takes = Takes::Nothing;
    // Takes the value into the reading; false for a value the option refuses.
    bool (*take)(CommandLineReading& reading, const QString& value) = nullptr;
    // A second line tells a value with a meaning of its own.
    std::array<OptionHelp, 2> help{};
    // What fills the %1, %2... of the help and of `accepted`: the values it
    // takes, from the tutor's own lists; none: nothing to fill.
    QStringList (*facts)() = nullptr;
    // What the option takes, told under a bad value, a translatable text;
    // none: the first fact, a list of the values as typed.
    const char* accepted = nullptr;
    // Options it works only with, one of them at least.
    std::array<const char*, 2> needs{};
    std::array<const char*, 4> excludes{};  // options it cannot go with
};

// Every option of the program's own, in the order the help lists them.
[[nodiscard]] std::span<const Option> OwnOptions();

// Reads the arguments after the program's name. The toolkit's own options
// (-platform NAME, -style=NAME, --display NAME, ...) are left for it, with
// the value they take. The program's own options are written with two
// dashes, a value after a space or an "=" (--record's only after "="), and
// the last of a repeated one counts; anything else is misuse, and so are bad
// values and options that do not go together. Misuse outweighs --help,
// which outweighs --version, which outweighs --summary and --report. The
// arguments after --report that are no options are its records.
[[nodiscard]] CommandLineReading ReadCommandLine(const QStringList& arguments);

// What the program prints for a request other than Run, in the language the
// program speaks: the text and whether it goes to standard error.
struct CommandLineAnswer {
    QString text;
    bool isError = false;
    int exitCode = 0;
};
[[nodiscard]] CommandLineAnswer AnswerCommandLine(const CommandLineReading& reading);

// Writes the answer to `out`, or to `err` if it is an error, and returns the
// exit code. An answer that cannot be written whole ends with exit code 1
// and the reason on `err`, as far as that can be written.
[[nodiscard]] int WriteAnswer(const CommandLineAnswer& answer, std::FILE* out, std::FILE* err);

}  // namespace wexo4
