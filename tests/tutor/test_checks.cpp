#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

#include "support/FakeWindow.h"
#include "support/ScriptedRandom.h"
#include "tutor/ClockRandom.h"
#include "tutor/Sheet.h"
#include "tutor/Tutor.h"

namespace {

struct Misuse {
    const char* row;
    void (*act)();
    const char* check;  // the condition the message must name
};

// Each breaks one precondition; none can come from the learner.
constexpr std::array<Misuse, 8> Misuses{{
    {"step before the first", [] { static_cast<void>(tutor::Sheet(105, 11).CellOfStep(0)); },
     "step >= FirstStep && step <= StepCount"},
    {"step after the last", [] { static_cast<void>(tutor::Sheet(105, 11).CellOfStep(11)); },
     "step >= FirstStep && step <= StepCount"},
    {"digit row position 0", [] { static_cast<void>(tutor::DigitRow<5>{}[0]); },
     "position >= 1 && position <= N"},
    {"digit row position past its end",
     [] {
         tutor::DigitRow<3> row;
         row[4] = 1;
     },
     "position >= 1 && position <= N"},
    // A read of a const row goes through an operator of its own.
    {"const digit row position 0",
     [] {
         const tutor::DigitRow<5> row;
         static_cast<void>(row[0]);
     },
     "position >= 1 && position <= N"},
    {"const digit row position past its end",
     [] {
         const tutor::DigitRow<3> row;
         static_cast<void>(row[4]);
     },
     "position >= 1 && position <= N"},
    {"a draw from no values", [] { static_cast<void>(tutor::ClockRandom{}.Random(0)); }, "n >= 1"},
    {"a source answering outside its range",
     [] {
         tutor::TutorState state;
         fakes::FakeWindow window;
         fakes::ScriptedRandom random([](std::int16_t n) { return n; });
         tutor::Tutor tutor(state, window, random);
         tutor.MakeProblem();
     },
     "value >= 0 && value < n"},
}};

struct Ending {
    int signal = 0;  // 0 when the child returned
    std::string errors;
};

// Runs the act in a child process, whose stderr it reads back; a check that
// fails aborts the child only.
Ending RunInChild(void (*act)()) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        qFatal("no pipe");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Neither a core file nor Qt Test's crash report, which would look
        // for a debugger to print a backtrace.
        const rlimit noCore{0, 0};
        static_cast<void>(::setrlimit(RLIMIT_CORE, &noCore));
        static_cast<void>(std::signal(SIGABRT, SIG_DFL));
        static_cast<void>(::dup2(pipe[1], STDERR_FILENO));
        act();
        ::_exit(0);
    }
    ::close(pipe[1]);
    Ending ending;
    std::array<char, 512> buffer{};
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        ending.errors.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ending;
}

}  // namespace

class TestChecks : public QObject {
    Q_OBJECT

private slots:
    void misuseStopsTheProgram_data();
    void misuseStopsTheProgram();
};

void TestChecks::misuseStopsTheProgram_data() {
    QTest::addColumn<std::size_t>("misuse");
    for (std::size_t index = 0; index < Misuses.size(); ++index) {
        QTest::newRow(Misuses[index].row) << index;
    }
}

// In every build type, so also where NDEBUG drops the standard assert.
void TestChecks::misuseStopsTheProgram() {
    QFETCH(std::size_t, misuse);
    const Misuse& tried = Misuses[misuse];
    const Ending ending = RunInChild(tried.act);
    QCOMPARE(ending.signal, SIGABRT);
    const std::string message = std::string("check failed: ") + tried.check;
    QVERIFY2(ending.errors.find(message) != std::string::npos, ending.errors.c_str());
    QVERIFY2(ending.errors.find("tutor/") != std::string::npos, ending.errors.c_str());
}

QTEST_GUILESS_MAIN(TestChecks)
#include "test_checks.moc"
