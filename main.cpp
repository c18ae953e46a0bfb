#include <QApplication>
#include <QIcon>
#include <QProcessEnvironment>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <span>

#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/CommandLine.h"
#include "window/RecordSummary.h"
#include "window/Recorder.h"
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

// Answers --help, --version, --summary or a misuse in the terminal, with no
// window system, so that it works without a display as well.
int Answer(const wexo4::CommandLineReading& reading, int& argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
    const auto [text, isError, exitCode] =
        reading.request == wexo4::CommandLineRequest::Summary
            ? wexo4::AnswerSummary(reading.summary.file, reading.summary.detail,
                                   translations.Language())
            : wexo4::AnswerCommandLine(reading);
    QTextStream(isError ? stderr : stdout) << text;
    return exitCode;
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
    // Lets a Wayland compositor or a task bar match the window to its
    // installed desktop entry and icon.
    QGuiApplication::setDesktopFileName("org.wexo4.wexo4");
    // The desktop entry names the installed icon; a window started from the
    // build tree or a terminal carries its own copy.
    QApplication::setWindowIcon(QIcon(":/icons/wexo4.png"));
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
    tutor::TutorState state;
    tutor::ClockRandom random;
    std::unique_ptr<wexo4::Recorder> recorder;
    if (reading.record.enabled) {
        recorder = std::make_unique<wexo4::Recorder>(wexo4::RecordPathFor(reading.record.file),
                                                     reading.record.learner, wexo4::LocalNow);
    }
    wexo4::Twexo4f1 wexo4f1(state, random);
    if (recorder) {
        wexo4f1.AttachRecorder(*recorder);
    }
    wexo4::ApplyScaleBelowOne(wexo4f1, scaleBelowOne);
    wexo4f1.show();
    return QApplication::exec();
}
