#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "support/WindowFixture.h"
#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/Wexo4.h"

// One whole run of the program, as its main() makes it, worked by real
// events; run under valgrind, it shows what the window and the tutor do
// with memory from start to Quit.
class WholeRunTest : public QObject {
    Q_OBJECT

private slots:
    void exerciseThenQuit();
};

void WholeRunTest::exerciseThenQuit() {
    tutor::TutorState state;
    tutor::ClockRandom random;
    wexo4::Twexo4f1 window(state, random);
    QVERIFY(fakes::ShowActive(window));
    QWindow* handle = window.windowHandle();
    const auto box = [&window](int number) {
        return window.findChild<QLineEdit*>(QString("Edit%1").arg(number));
    };

    const fakes::ShownExercise exercise{{state.Multiplicand, state.Multiplier}};
    for (const int number : fakes::StepBoxes) {
        QLineEdit* edit = box(number);
        QTest::mouseClick(handle, Qt::LeftButton, {}, edit->mapTo(&window, edit->rect().center()));
        const QString digit = exercise.DigitFor(number);
        QTest::sendKeyEvent(QTest::Click, handle, static_cast<Qt::Key>(digit.front().unicode()),
                            digit, Qt::NoModifier);
    }
    QCOMPARE(window.findChild<QLabel*>("LabelScore")->text(), QString("Score is 80"));
    QCOMPARE(window.findChild<QLabel*>("LabelMsgs1")->text(),
             QString("Problem completed! Well done!"));

    QTest::keyClick(handle, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(handle, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(window.findChild<QLabel*>("LabelMsgs1")->text(), QString("Now try this one...."));

    // Quit must end the event loop, as it ends the program's.
    const auto chooseQuit = [handle] { QTest::keyClick(handle, Qt::Key_Q, Qt::AltModifier); };
    QCOMPARE(fakes::ExecWith(chooseQuit, 30'000), 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(WholeRunTest)
#include "test_whole_run.moc"
