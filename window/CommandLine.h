#pragma once

#include <QString>
#include <QStringList>

namespace wexo4 {

// What the program's arguments ask for, read before any window system is
// reached, so that the answers need no display.
enum class CommandLineRequest {
    Run,      // open the window
    Help,     // --help or -h
    Version,  // --version
    Misuse,   // an option or argument the program does not know
};

struct CommandLineReading {
    CommandLineRequest request = CommandLineRequest::Run;
    QString misused;  // the first unknown option or argument, when one was given
};

// Reads the arguments after the program's name. The toolkit's own options
// (-platform NAME, -style=NAME, --display NAME, ...) are left for it, with
// the value they take; anything else is misuse. Misuse outweighs --help,
// which outweighs --version.
[[nodiscard]] CommandLineReading ReadCommandLine(const QStringList& arguments);

// What the program prints for a request other than Run, in the language the
// program speaks: the text and whether it goes to standard error.
struct CommandLineAnswer {
    QString text;
    bool isError = false;
    int exitCode = 0;
};
[[nodiscard]] CommandLineAnswer AnswerCommandLine(const CommandLineReading& reading);

}  // namespace wexo4
