#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace wexo4 {

// What the program's arguments ask for, read before any window system is
// reached, so that the answers need no display.
enum class CommandLineRequest {
    Run,      // open the window
    Help,     // --help or -h
    Version,  // --version
    Misuse,   // an option or argument the program does not know, or a bad value
    Summary,  // --summary: print the record's summary, with no window
};

// Why arguments were refused.
enum class Refusal : std::uint8_t {
    Unknown,       // an option or argument the program does not know
    MissingValue,  // an option given without the value it needs
    BadValue,      // a value the option does not take
    Together,      // two options that exclude each other
    Needs,         // an option that works only with another one
    NeedsEither,   // an option that works only with one of two others
};

// What the learner practises: a rung of the ladder, or one shape.
struct PracticeOptions {
    std::optional<int> level;    // --level K, 1..10
    bool levelContinue = false;  // --level continue: where the record last was
    std::optional<int> multiplicandDigits, multiplierDigits;  // --size MxN
    enum class Carries : std::uint8_t { None, Any, Many } carries = Carries::Any;
    // --carry-digits: the small carry digits on the sheet; none given, fading.
    enum class CarryDigits : std::uint8_t { Shown, Fading, Hidden };
    std::optional<CarryDigits> carryDigits;
};

struct RecordOptions {
    bool enabled = false;
    QString file;  // empty: $XDG_DATA_HOME/wexo4/record.csv
    QString learner;
};

struct SummaryOptions {
    bool requested = false;
    QString file;  // empty: the default record
    bool detail = false;
};

struct CommandLineReading {
    CommandLineRequest request = CommandLineRequest::Run;
    // The first unknown option or argument, or the option refused.
    QString misused;
    Refusal refusal = Refusal::Unknown;
    QString value;    // a bad value, as typed
    QString other;    // the option it clashes with, or needs
    QString another;  // the second option, of two it needs one of
    PracticeOptions practice;
    RecordOptions record;
    SummaryOptions summary;
};

// Reads the arguments after the program's name. The toolkit's own options
// (-platform NAME, -style=NAME, --display NAME, ...) are left for it, with
// the value they take. The program's own options are written with two
// dashes, a value after a space or an "=" (--record's only after "="), and
// the last of a repeated one counts; anything else is misuse, and so are bad
// values and options that do not go together. Misuse outweighs --help,
// which outweighs --version, which outweighs --summary.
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
