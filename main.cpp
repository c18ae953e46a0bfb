#include <QApplication>
#include <QIcon>
#include <QProcessEnvironment>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <span>

#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/CommandLine.h"
#include "window/Display.h"
#include "window/ScaleBelowOne.h"
#include "window/SessionBus.h"
#include "window/Translations.h"
#include "window/Wexo4.h"

namespace {

QStringList ArgumentsAfterName(std::span<char*> argv) {
    QStringList arguments;
    // A program may be started with no arguments at all, not even its name.
    for (const char* argument : argv.subspan(std::min<std::size_t>(1, argv.size()))) {
        arguments << QString::fromLocal8Bit(argument);
    }
    return arguments;
}

// Answers --help, --version or a misuse in the terminal, with no window
// system, so that it works without a display as well.
int Answer(const wexo4::CommandLineReading& reading, int& argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
    const wexo4::CommandLineAnswer answer = wexo4::AnswerCommandLine(reading);
    QTextStream(answer.isError ? stderr : stdout) << answer.text;
    return answer.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    const wexo4::CommandLineReading reading =
        wexo4::ReadCommandLine(ArgumentsAfterName({argv, static_cast<std::size_t>(argc)}));
    if (reading.request != wexo4::CommandLineRequest::Run) {
        return Answer(reading, argc, argv);
    }
    wexo4::KeepOffAbsentSessionBus();
    const double scaleBelowOne = wexo4::TakeScaleBelowOne();
    QApplication application(argc, argv);
    // Before any window is made, let alone painted.
    if (const std::optional<QString> problem = wexo4::DisplayProblem()) {
        QTextStream(stderr) << *problem;
        return 1;
    }
    // Lets a Wayland compositor or a task bar match the window to its
    // installed desktop entry and icon.
    QGuiApplication::setDesktopFileName("org.wexo4.wexo4");
    // The desktop entry names the installed icon; a window started from the
    // build tree or a terminal carries its own copy.
    QApplication::setWindowIcon(QIcon(":/icons/wexo4.png"));
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
    tutor::TutorState state;
    tutor::ClockRandom random;
    wexo4::Twexo4f1 wexo4f1(state, random);
    wexo4::ApplyScaleBelowOne(wexo4f1, scaleBelowOne);
    wexo4f1.show();
    return QApplication::exec();
}
