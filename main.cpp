#include <QApplication>
#include <QIcon>
#include <QProcessEnvironment>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include <fcntl.h>
#include <unistd.h>

#include "cli/CommandLine.h"
#include "language/Translations.h"
#include "language/VisibleText.h"
#include "platform/Display.h"
#include "platform/ScaleBelowOne.h"
#include "platform/SessionBus.h"
#include "platform/WriteSignals.h"
#include "record/LearnerRecord.h"
#include "record/RecordSummary.h"
#include "record/Recorder.h"
#include "record/Report.h"
#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/LearnerChooser.h"
#include "window/MessageBox.h"
#include "window/ReportOpener.h"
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

// Answers --help, --version, --summary, --report or a misuse in the terminal, with no
// window system, so that it works without a display as well.
int Answer(const wexo4::CommandLineReading& reading, int& argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
    // A record's summary is printed as it is made: it may be long.
    if (reading.request == wexo4::CommandLineRequest::Summary) {
        return wexo4::PrintSummary(reading.summary.file, reading.summary.detail,
                                   translations.Language(), stdout, stderr);
    }
    const wexo4::CommandLineAnswer answer = [&reading, &translations] {
        switch (reading.request) {
            case wexo4::CommandLineRequest::Report:
                return wexo4::AnswerReport(reading.report.inputs, reading.report.output,
                                           translations.Language(),
                                           {reading.report.since, reading.report.until});
            default:
                return wexo4::AnswerCommandLine(reading);
        }
    }();
    return wexo4::WriteAnswer(answer, stdout, stderr);
}

// The rung this learner's record last reached, or the first; a record edited
// by hand to name a rung the ladder lacks starts at the nearest it has. A
// learner with no earlier practice by levels is told so, in a window and on
// standard error, so that a name typed otherwise than before is noticed; a
// record that cannot be read tells nothing here, since recording refuses it
// with the reason.
int RungToContinue(const wexo4::RecordOptions& record) {
    const wexo4::RungFound found =
        wexo4::LastRungReachedIn(wexo4::RecordPathFor(record.file), record.learner);
    const std::optional<int> reached = found.rung;
    if (!reached && !found.refused) {
        //: Shown at start with --level continue when the record holds no
        //: practice by levels of a learner without a name.
        QString told = QCoreApplication::translate("wexo4::Report",
                                                   "No earlier practice: starting at level 1.");
        if (!record.learner.trimmed().isEmpty()) {
            //: Shown at start with --level continue when the record holds no
            //: practice by levels of the learner %1, such as "Ali".
            told = QCoreApplication::translate("wexo4::Report",
                                               "No earlier practice for %1: starting at level 1.")
                       .arg(wexo4::VisibleText(record.learner.trimmed()));
        }
        QTextStream(stderr) << told << '\n';
        wexo4::MessageBox::Show(told);
    }
    return std::clamp(reached.value_or(tutor::FirstRung), tutor::FirstRung, tutor::LastRung);
}

// What the run poses: with no option the specified exercise; --size one
// shape and setting; --level the ladder from its rung, or from where the
// learner's record left off.
tutor::Practice PracticeOf(const wexo4::PracticeOptions& options,
                           const wexo4::RecordOptions& record) {
    if (options.shape) {
        return tutor::Practice::Fixed({*options.shape, options.carries});
    }
    if (options.level) {
        return tutor::Practice::Ladder(*options.level);
    }
    if (options.levelContinue) {
        return tutor::Practice::Ladder(RungToContinue(record));
    }
    return {};
}

// The practice modes fade the carry digits unless told otherwise; the
// exercise posed with no option has none.
tutor::CarryDigitsMode CarryDigitsOf(const wexo4::PracticeOptions& options,
                                     const tutor::Practice& practice) {
    if (practice.mode == tutor::Practice::Mode::Specified) {
        return tutor::CarryDigitsMode::Off;
    }
    return options.carryDigits.value_or(tutor::DefaultCarryDigits);
}

// A standard output or error the program was started without is held by
// /dev/null opened for reading, so that no file the program opens takes its
// place and every write to it fails, as it would have.
// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg): fcntl(2) and open(2) are variadic
void HoldClosedStandardStreams() {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1) {
            continue;
        }
        const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (null >= 0 && null != stream) {
            dup2(null, stream);
            close(null);
        }
    }
}
// NOLINTEND(cppcoreguidelines-pro-type-vararg)

}  // namespace

int main(int argc, char* argv[]) {
    wexo4::IgnoreWriteSignals();
    HoldClosedStandardStreams();
    const wexo4::CommandLineReading reading =
        wexo4::ReadCommandLine(ArgumentsAfterName({argv, static_cast<std::size_t>(argc)}));
    const bool opensReport =
        reading.request == wexo4::CommandLineRequest::Report && reading.report.open;
    if (reading.request != wexo4::CommandLineRequest::Run && !opensReport) {
        return Answer(reading, argc, argv);
    }
    wexo4::KeepOffAbsentSessionBus();
    const double scaleBelowOne = wexo4::TakeScaleBelowOne();
    QApplication application(argc, argv);
    // Before the display is judged, so that what is wrong with it is told in
    // the user's language.
    const wexo4::Translations translations(QProcessEnvironment::systemEnvironment());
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
    if (reading.request == wexo4::CommandLineRequest::Report) {
        return wexo4::OpenReport(reading.report, translations.Language());
    }
    wexo4::RecordOptions record = reading.record;
    if (record.askLearner) {
        const std::optional<QString> learner =
            wexo4::LearnerChooser::Ask(wexo4::LearnersNamedIn(wexo4::RecordPathFor(record.file)));
        if (!learner) {
            return 0;
        }
        record.learner = *learner;
    }
    tutor::TutorState state;
    // The record is the one place the learner's model is kept: skills, bugs
    // and the facts due back come from the learner's rows.
    if (record.enabled) {
        state.Model = wexo4::RebuildModelFrom(wexo4::RecordPathFor(record.file), record.learner);
    }
    state.Practice = PracticeOf(reading.practice, record);
    state.CarryDigits.mode = CarryDigitsOf(reading.practice, state.Practice);
    tutor::ClockRandom random;
    std::unique_ptr<wexo4::Recorder> recorder;
    if (record.enabled) {
        recorder = std::make_unique<wexo4::Recorder>(wexo4::RecordPathFor(record.file),
                                                     record.learner, wexo4::LocalNow);
    }
    wexo4::Twexo4f1 wexo4f1(state, random);
    if (recorder) {
        wexo4f1.AttachRecorder(*recorder);
    }
    wexo4::ApplyScaleBelowOne(wexo4f1, scaleBelowOne);
    wexo4f1.show();
    return QApplication::exec();
}
