#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <thread>

#include "support/WindowFixture.h"
#include "window/Wexo4.h"

// One whole run of the program, as its main() makes it, worked by real
// events; run under valgrind, it shows what the window and the tutor do
// with memory from start to Quit.
class WholeRunTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { EndWindow(); }

    void exerciseThenQuit();
};

void WholeRunTest::exerciseThenQuit() {
    QVERIFY(MakeWindow());
    wexo4::Twexo4f1& window = *window_;
    QWindow* handle = window.windowHandle();

    const fakes::ShownExercise exercise{{state_->Multiplicand, state_->Multiplier}};
    for (const int number : fakes::StepBoxes) {
        QLineEdit* edit = Box(number);
        QTest::mouseClick(handle, Qt::LeftButton, {}, edit->mapTo(&window, edit->rect().center()));
        const QString digit = exercise.DigitFor(number);
        QTest::sendKeyEvent(QTest::Click, handle, static_cast<Qt::Key>(digit.front().unicode()),
                            digit, Qt::NoModifier);
    }
    QCOMPARE(Line("LabelScore"), QString("Score is 80"));
    QCOMPARE(Line("LabelMsgs1"), QString("Problem completed! Well done!"));

    QTest::keyClick(handle, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(handle, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(Line("LabelMsgs1"), QString("Now try this one...."));

    // Quit must end the event loop, as it ends the program's.
    const auto chooseQuit = [handle] { QTest::keyClick(handle, Qt::Key_Q, Qt::AltModifier); };
    QCOMPARE(fakes::ExecWith(chooseQuit, 30'000), 0);
    QVERIFY(!window.isVisible());
}

namespace {

// The threads of this process, the main one included.
int ThreadCount() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Waits until the main thread is the only one left, or fails after a
// deadline: a thread that never ends is a fault of its own.
bool OthersEnded() {
    constexpr int DeadlineMs = 30'000;
    QElapsedTimer waited;
    waited.start();
    while (ThreadCount() > 1) {
        if (waited.hasExpired(DeadlineMs)) {
            qCritical().nospace() << "FAIL: " << ThreadCount() << " threads still run "
                                  << DeadlineMs / 1000 << " s after the test";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

// As QTEST_MAIN, and then the end of Qt's own threads waited for. Qt Test's
// watchdog and the painting's thread pool are joined before the test ends,
// but a joined thread still has its last steps to take; on a loaded machine
// it may not have taken them when the program exits, and memcheck, looking
// then, finds that thread's bookkeeping with no owner.
int main(int argc, char* argv[]) {
    int status = 0;
    {
        QApplication application(argc, argv);
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        WholeRunTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    return OthersEnded() ? status : 1;
}

#include "test_whole_run.moc"
