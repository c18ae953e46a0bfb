#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "support/AccessibilityEvents.h"
#include "support/ScriptedRandom.h"
#include "support/ShapeRows.h"
#include "support/WindowFixture.h"
#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/BoxMark.h"
#include "window/Wexo4.h"
#include "window/Zoom.h"

// The hints as the learner meets them in the real window, on 168 x 25:
// 8 x 5 = 40 is the first digit's working. The mark, the button and where
// no hint is given are the same on every shape, on a drawn exercise; at
// three digits times two, on 168 x 25 as the program poses it.
class HintWindowTest : public QObject, public fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row, so the two names must stay in step.
    void spokenWithoutMarks_data();
    void spokenWithoutMarks();

    void levelsThenTheDigit();
    void thirdLevelMarksTheBox_data() { fakes::AddShapeRows(); }
    void thirdLevelMarksTheBox();
    void buttonComesOnceAStepGoesWrong();
    void buttonStaysInsideAtEveryZoom_data() { fakes::AddShapeRows(); }
    void buttonStaysInsideAtEveryZoom();
    void noHintInTheNoticeNorAtTheEnd_data();
    void noHintInTheNoticeNorAtTheEnd();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    [[nodiscard]] QPushButton* HintButton() const { return Child<QPushButton>("Hint1"); }
    void Click(int box) const { QTest::mouseClick(Box(box), Qt::LeftButton); }
    // The key goes to the widget that has the focus, as a real one does, so some widget must have
    // it.
    void PressF1() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }
    // What the next press of F1 announces; empty if it announces nothing.
    [[nodiscard]] QString HeardAfterF1();

    // The window is made with a bare pointer to this, so it must not be replaced while a window
    // still draws from it.
    std::unique_ptr<fakes::ScriptedRandom> random_;
    fakes::AccessibilityEvents events_;
};

void HintWindowTest::init() {
    random_ = std::make_unique<fakes::ScriptedRandom>();
    // Scripted before the window is made, because the window draws its first exercise as it
    // starts.
    random_->Script(fakes::EarlyDraw(168, 25));
    QVERIFY(MakeWindow(random_.get()));
}

void HintWindowTest::cleanup() {
    EndWindow();
}

QString HintWindowTest::HeardAfterF1() {
    auto* announcer = Child<wexo4::Announcer>("Announcer");
    const QSignalSpy announced(announcer, &wexo4::Announcer::Announced);
    events_.Clear();
    PressF1();
    // No announcement is a valid outcome, two are not. The checks here end in qFatal because
    // QVERIFY returns without a value and so cannot stand in a function that returns one.
    if (announced.count() > 1) {
        qFatal("one press of F1 was announced %lld times", announced.count());
    }
    const QStringList sent = events_.Announcements();
    // The signal and the accessibility event must agree in number and in text; otherwise a test
    // could pass on a signal that no screen reader ever hears.
    if (sent.size() != announced.count() ||
        (!sent.isEmpty() && sent.front() != announcer->Text())) {
        qFatal("one press of F1 sent the screen reader %s", qPrintable(sent.join(" / ")));
    }
    return announced.isEmpty() ? QString() : announced.front().front().toString();
}

// Each press shows and announces the next level, the third one again on a
// fourth press; the digit then earns nothing, and the score never moved.
void HintWindowTest::levelsThenTheDigit() {
    Click(8);
    QCOMPARE(HeardAfterF1(), "Multiply 8 by 5.");
    QCOMPARE(HeardAfterF1(), "8 × 5 = 40.");
    QCOMPARE(HeardAfterF1(), "Write 0 and carry 4.");
    // The text is the same as before, but HeardAfterF1 returns it only if it was announced afresh.
    QCOMPARE(HeardAfterF1(), "Write 0 and carry 4.");
    QCOMPARE(Line("LabelMsgs2"), "Write 0 and carry 4.");
    QCOMPARE(Line("LabelMsgs1"), "Right box, yes");
    QCOMPARE(Line("LabelScore"), "Score is 4");

    // The 4 points are for choosing the box. A right digit normally adds 4 more, giving 8; after
    // the third hint the score has to stay at 4.
    QTest::keyClicks(Box(8), "0");
    QCOMPARE(Line("LabelMsgs1"), "Correct digit, good");
    QCOMPARE(Line("LabelMsgs2"), "Click on the box which should be done next.");
    QCOMPARE(Line("LabelScore"), "Score is 4");
}

// The mark rings the box, is named to a screen reader, follows the zoom and
// goes with the next act; the box of the first step is the rightmost of
// the first line, the next box left of it in the line.
void HintWindowTest::thirdLevelMarksTheBox() {
    QFETCH(tutor::Shape, shape);
    QVERIFY(WindowFor(shape));
    const std::vector<written::Step> steps = ShownSteps();
    QLineEdit* first = StepBox(steps[0]);
    const QLineEdit* next = StepBox(steps[1]);
    auto* mark = Child<wexo4::BoxMark>("BoxMark");
    PressF1();
    PressF1();
    QVERIFY(mark->isHidden());
    QCOMPARE(HeardAfterF1(), "Click the marked box. Marked box, first line, ones column.");
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->Marked(), first);
    for (const int percent : {100, 200}) {
        Child<wexo4::Zoom>("zoom")->SetPercent(percent);
        const QRect ring = mark->geometry();
        QVERIFY2(ring.contains(first->geometry()) && ring != first->geometry(),
                 qPrintable(QString("at %1 %").arg(percent)));
        QVERIFY(!ring.intersects(next->geometry()));
    }
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(mark->isHidden());
}

// Not before anything went wrong, beside the grid once it has, the same as
// F1, out of the Tab chain, and gone once the step is done.
void HintWindowTest::buttonComesOnceAStepGoesWrong() {
    QVERIFY(HintButton()->isHidden());
    Click(7);
    QCOMPARE(Line("LabelMsgs1"), "No, sorry... try again");
    QVERIFY(HintButton()->isVisible());
    QVERIFY(HintButton()->geometry().left() > Box(8)->geometry().right());
    QTest::mouseClick(HintButton(), Qt::LeftButton);
    QCOMPARE(Line("LabelMsgs2"), "The first line starts under the ones.");
    QCOMPARE(Line("LabelScore"), "Score is 0");

    Box(6)->setFocus(Qt::TabFocusReason);
    // Twelve presses are more than the nine answer boxes after Edit6, so the walk goes beyond the
    // last of them.
    for (int tab = 0; tab < 12; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != HintButton());
    }
    Click(8);
    QVERIFY(HintButton()->isHidden());
    // 8 x 5 = 40 wants a 0 here, so the 4 is wrong and brings the button back for the digit.
    QTest::keyClicks(Box(8), "4");
    QVERIFY(HintButton()->isVisible());
    QTest::keyClick(Box(8), Qt::Key_Backspace);
    QTest::keyClicks(Box(8), "0");
    QVERIFY(HintButton()->isHidden());
}

// Beside the widest sheet too, clear of its boxes, at every step.
void HintWindowTest::buttonStaysInsideAtEveryZoom() {
    QFETCH(tutor::Shape, shape);
    QVERIFY(WindowFor(shape));
    QTest::mouseClick(StepBox(ShownSteps()[1]), Qt::LeftButton);
    QVERIFY(HintButton()->isVisible());
    for (const int percent : wexo4::Zoom::Steps) {
        Child<wexo4::Zoom>("zoom")->SetPercent(percent);
        const QRect button = HintButton()->geometry();
        const QString where = QString("at %1 %: %2").arg(percent).arg(HintButton()->text());
        QVERIFY2(window_->centralWidget()->rect().contains(button), qPrintable(where));
        const int text = HintButton()->fontMetrics().horizontalAdvance(HintButton()->text());
        QVERIFY2(text < button.width(), qPrintable(where));
        for (const QLineEdit* box : window_->SheetBoxes()) {
            QVERIFY2(button.left() > box->geometry().right(),
                     qPrintable(where + " beside " + box->objectName()));
        }
    }
}

void HintWindowTest::noHintInTheNoticeNorAtTheEnd_data() {
    fakes::AddShapeColumn();
    QTest::addColumn<bool>("notice");
    for (const tutor::Shape shape : tutor::AllShapes) {
        fakes::NewDesignOrShapeRow(shape, "notice view") << true;
        fakes::NewDesignOrShapeRow(shape, "exercise finished") << false;
    }
}

void HintWindowTest::noHintInTheNoticeNorAtTheEnd() {
    QFETCH(tutor::Shape, shape);
    QFETCH(bool, notice);
    QVERIFY(WindowFor(shape));
    const std::vector<written::Step> steps = ShownSteps();
    if (notice) {
        QTest::mouseClick(StepBox(steps[1]), Qt::LeftButton);
        Child<QAction>("About1")->trigger();
    } else {
        for (const written::Step& step : steps) {
            QTest::mouseClick(StepBox(step), Qt::LeftButton);
            QTest::keyClicks(StepBox(step), QString::number(step.digit));
        }
        QCOMPARE(Line("LabelMsgs1"), "Problem completed! Well done!");
    }
    const QString line2 = Line("LabelMsgs2");
    QCOMPARE(HeardAfterF1(), QString());
    QCOMPARE(Line("LabelMsgs2"), line2);
    QVERIFY(!HintButton()->isVisible());
}

QTEST_MAIN(HintWindowTest)
void HintWindowTest::spokenWithoutMarks_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("trailing off within") << "No, sorry... try again"
                                         << "No, sorry, try again";
    QTest::newRow("trailing off at the end") << "One moment please...."
                                             << "One moment please.";
    QTest::newRow("brackets and quotes") << "          (Click 'New problem' or 'Quit')"
                                         << "Click New problem or Quit";
    QTest::newRow("a French colon after a no-break space") << "Points\u00a0: 4"
                                                           << "Points, 4";
    QTest::newRow("guillemets")
        << "(Clique sur «\u00a0Nouveau calcul\u00a0» ou «\u00a0Quitter\u00a0»)"
        << "Clique sur Nouveau calcul ou Quitter";
    QTest::newRow("German quotes") << "(Klicke auf „Neue Aufgabe“ oder „Beenden“)"
                                   << "Klicke auf Neue Aufgabe oder Beenden";
    QTest::newRow("an apostrophe within a word") << "Un instant, s’il te plaît..."
                                                 << "Un instant, s’il te plaît.";
    QTest::newRow("a colon between clauses") << "Not recording to /a/b.csv: the disk is full."
                                             << "Not recording to /a/b.csv, the disk is full.";
    // Orca says "dash" for each of these hyphens.
    QTest::newRow("a hyphen within a word") << "Essaie maintenant celui-ci..."
                                            << "Essaie maintenant celui ci.";
    QTest::newRow("a hyphen after a number") << "2-digit by 1-digit numbers"
                                             << "2 digit by 1 digit numbers";
    QTest::newRow("a hyphen that ends a word") << "wexo4- Long Multiplication    ver 21Dec96"
                                               << "wexo4 Long Multiplication ver 21Dec96";
    QTest::newRow("a minus between spaces stays") << "5 - 3"
                                                  << "5 - 3";
}

// What is shown keeps its marks; what is told says the same words without
// those a screen reader would name.
void HintWindowTest::spokenWithoutMarks() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(wexo4::Spoken(shown), spoken);
}

#include "test_hint_window.moc"
