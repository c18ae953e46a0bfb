#include "window/CommandLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace wexo4 {

namespace {

constexpr int MisuseExitCode = 2;

// The options that Qt's application classes and its X11 platform take out of
// the arguments, as Qt 6 knows them; each may also be written with "--".
constexpr std::array ToolkitOptionsWithValue{"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "geometry",
                                             "qwindowtitle",
                                             "title",
                                             "qwindowicon",
                                             "icon",
                                             "session",
                                             "style",
                                             "stylesheet",
                                             "display",
                                             "name",
                                             "visual",
                                             "qmljsdebugger"};
constexpr std::array ToolkitFlags{"reverse", "testability", "widgetcount", "nograb", "dograb"};
// Options that also take their value after an "=".
constexpr std::array ToolkitJoinedOptions{"style", "stylesheet", "qmljsdebugger"};

// "--style" and "-style" -> "style"; an argument that is no option -> "".
QString OptionName(const QString& argument) {
    if (argument.startsWith("--")) {
        return argument.mid(2);
    }
    return argument.startsWith('-') ? argument.mid(1) : QString();
}

template <std::size_t Size>
bool IsIn(const std::array<const char*, Size>& names, const QString& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* known) { return name == known; });
}

bool IsJoinedToolkitOption(const QString& name) {
    return IsIn(ToolkitJoinedOptions, name.section('=', 0, 0)) && name.contains('=');
}

QString UsageLine() {
    //: The first line of the answer to "wexo4 --help", and under an unknown
    //: option. Keep "wexo4"; OPTION stands for any of the options the help lists.
    return QCoreApplication::translate("wexo4::CommandLine", "Usage: wexo4 [OPTION]...") + '\n';
}

QString HelpText() {
    //: The answer to "wexo4 --help" in a terminal, under the usage line; lines
    //: of at most 79 characters. Keep the options' names (--help, -h,
    //: --version, -platform, -style, -display) as they are: they are typed.
    return UsageLine() +
           QCoreApplication::translate("wexo4::CommandLine",
                                       "Opens a window for practising long multiplication by the "
                                       "written method.\n"
                                       "\n"
                                       "  -h, --help     show this help and exit\n"
                                       "      --version  show the version and exit\n"
                                       "\n"
                                       "The options of the Qt toolkit, such as -platform, -style "
                                       "and -display,\n"
                                       "work as in every Qt program. See also: man wexo4\n");
}

QString VersionText() {
    //: The answer to "wexo4 --version" in a terminal. %1 is the version
    //: number, such as 1.0.0; the path is where Debian keeps the licence.
    return QCoreApplication::translate("wexo4::CommandLine",
                                       "wexo4 %1\n"
                                       "Free software under the MIT licence; see "
                                       "/usr/share/doc/wexo4/copyright.\n")
        .arg(WEXO4_VERSION);
}

QString MisuseText(const QString& misused) {
    const QString problem =
        misused.startsWith('-') && misused.size() > 1
            //: Printed to the terminal for an option wexo4 does not know; %1 is
            //: the option as typed, such as --bogus.
            ? QCoreApplication::translate("wexo4::CommandLine", "wexo4: unknown option '%1'")
                  .arg(misused)
            //: Printed to the terminal for an argument wexo4 does not take, such
            //: as a file name; %1 is the argument as typed.
            : QCoreApplication::translate("wexo4::CommandLine", "wexo4: unexpected argument '%1'")
                  .arg(misused);
    //: Printed to the terminal under an unknown option or argument. Keep
    //: "wexo4 --help" as it is: it is the command to type.
    return problem + '\n' + UsageLine() +
           QCoreApplication::translate("wexo4::CommandLine",
                                       "Try 'wexo4 --help' for more information.\n");
}

}  // namespace

CommandLineReading ReadCommandLine(const QStringList& arguments) {
    CommandLineReading reading;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const QString name = OptionName(argument);
        if (argument == "--help" || argument == "-h") {
            reading.request = CommandLineRequest::Help;
        } else if (argument == "--version") {
            if (reading.request == CommandLineRequest::Run) {
                reading.request = CommandLineRequest::Version;
            }
        } else if (IsIn(ToolkitOptionsWithValue, name) && index + 1 < arguments.size()) {
            ++index;
        } else if (!IsIn(ToolkitFlags, name) && !IsJoinedToolkitOption(name)) {
            return {CommandLineRequest::Misuse, argument};
        }
    }
    return reading;
}

CommandLineAnswer AnswerCommandLine(const CommandLineReading& reading) {
    switch (reading.request) {
        case CommandLineRequest::Help:
            return {HelpText(), false, 0};
        case CommandLineRequest::Version:
            return {VersionText(), false, 0};
        case CommandLineRequest::Misuse:
            return {MisuseText(reading.misused), true, MisuseExitCode};
        case CommandLineRequest::Run:
            break;
    }
    return {};
}

}  // namespace wexo4
