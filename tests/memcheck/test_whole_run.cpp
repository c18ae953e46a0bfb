#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>

#include "support/ShowActive.h"
#include "tutor/ClockRandom.h"
#include "tutor/TutorState.h"
#include "window/Wexo4.h"

namespace {

// The boxes of the ten steps, in the order of the written method.
constexpr std::array<int, 10> StepBoxes{8, 7, 6, 11, 10, 9, 15, 14, 13, 12};

}  // namespace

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

    const int partial1 = state.Multiplicand * (state.Multiplier % 10);
    const int partial2 = state.Multiplicand * (state.Multiplier / 10);
    const QString digits = QString::number(partial1) + QString::number(partial2) +
                           QString::number(state.Multiplicand * state.Multiplier);
    // Each line of working is typed right to left.
    const std::array<int, 10> digitAt{2, 1, 0, 5, 4, 3, 9, 8, 7, 6};
    for (std::size_t step = 0; step < StepBoxes.size(); ++step) {
        QLineEdit* edit = box(StepBoxes[step]);
        QTest::mouseClick(handle, Qt::LeftButton, {}, edit->mapTo(&window, edit->rect().center()));
        const QString digit = digits.mid(digitAt[step], 1);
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
    QTimer neverQuit;
    neverQuit.setSingleShot(true);
    connect(&neverQuit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    neverQuit.start(30'000);
    QTimer chooseQuit;
    chooseQuit.setSingleShot(true);
    connect(&chooseQuit, &QTimer::timeout,
            [handle] { QTest::keyClick(handle, Qt::Key_Q, Qt::AltModifier); });
    chooseQuit.start(0);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(WholeRunTest)
#include "test_whole_run.moc"
