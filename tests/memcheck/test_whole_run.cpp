#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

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

QTEST_MAIN(WholeRunTest)
#include "test_whole_run.moc"
