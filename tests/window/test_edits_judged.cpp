#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "support/ShapeRows.h"
#include "support/WindowFixture.h"
#include "tutor/TutorState.h"

namespace {

constexpr auto WrongBox = "No, sorry... try again";
constexpr auto Completed = "Problem completed! Well done!";

using BoxEdit = std::function<void(QLineEdit&)>;

// A digit other than the one the box holds, so that an edit that got
// through would show, whatever digit the exercise drew.
QString OtherDigit(const QLineEdit& box) {
    return QString::number((box.text().toInt() + 1) % 10);
}

}  // namespace

Q_DECLARE_METATYPE(BoxEdit)

// What the learner's edits are judged by: a digit judged right stays as it
// is, and only an edit that changes a box's text is a change. An edit is
// the box's own, alike in every box of every sheet, and is tried on the
// design's; the whole worksheet stays on every shape.
class EditsJudgedTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightDigitStays_data();
    void rightDigitStays();
    void finishedWorksheetStays_data();
    void finishedWorksheetStays();
    void unchangedTextIsNotJudged_data();
    void unchangedTextIsNotJudged();

private:  // NOLINT(readability-redundant-access-specifiers)
    [[nodiscard]] int Score() const { return state_->Score; }
    void WorkStep();
};

void EditsJudgedTest::init() {
    QVERIFY(MakeWindow());
    // An exhausted draw cycle may report itself; the learner presses OK.
    wexo4::MessageBox::SetAnswerer([](const QString&) {});
}

void EditsJudgedTest::cleanup() {
    EndWindow();
}

// The open step's box chosen and its digit typed, as the learner would,
// both the written method's for the exercise on screen.
void EditsJudgedTest::WorkStep() {
    const written::Step step = ShownSteps()[state_->Step - 1U];
    QTest::mouseClick(StepBox(step), Qt::LeftButton);
    QTest::keyClicks(StepBox(step), QString::number(step.digit));
}

void EditsJudgedTest::rightDigitStays_data() {
    QTest::addColumn<BoxEdit>("retype");
    QTest::newRow("a digit typed over it")
        << BoxEdit([](QLineEdit& box) { QTest::keyClicks(&box, OtherDigit(box)); });
    QTest::newRow("all selected and typed over") << BoxEdit([](QLineEdit& box) {
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keyClicks(&box, OtherDigit(box));
    });
    QTest::newRow("Backspace") << BoxEdit([](QLineEdit& box) {
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Backspace);
    });
    QTest::newRow("a paste") << BoxEdit([](QLineEdit& box) {
        QApplication::clipboard()->setText(OtherDigit(box));
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keySequence(&box, QKeySequence::Paste);
    });
    QTest::newRow("undo") << BoxEdit(
        [](QLineEdit& box) { QTest::keySequence(&box, QKeySequence::Undo); });
    QTest::newRow("through accessibility") << BoxEdit([](QLineEdit& box) {
        QAccessible::queryAccessibleInterface(&box)->setText(QAccessible::Value, OtherDigit(box));
    });
}

// Once judged right, a box keeps its digit whatever comes, says so to a
// screen reader, and stays enabled: a click on it is judged as a wrong box.
void EditsJudgedTest::rightDigitStays() {
    QFETCH(BoxEdit, retype);
    WorkStep();
    QLineEdit& judged = *Box(fakes::StepBoxes.front());
    const QString digit = judged.text();
    const int score = Score();
    QCOMPARE(QApplication::focusWidget(), &judged);

    retype(judged);
    QCOMPARE(judged.text(), digit);
    QCOMPARE(Score(), score);
    QVERIFY(judged.isEnabled());
    QVERIFY(judged.isReadOnly());
    const QAccessible::State told = QAccessible::queryAccessibleInterface(&judged)->state();
    QVERIFY(told.readOnly);
    QVERIFY(!told.editable);

    QTest::mouseClick(&judged, Qt::LeftButton);
    QCOMPARE(Line("LabelMsgs1"), WrongBox);
    QCOMPARE(Score(), score - 2);
    QCOMPARE(judged.text(), digit);
}

void EditsJudgedTest::finishedWorksheetStays_data() {
    fakes::AddShapeRows();
}

// A finished exercise is praised only beside the right worksheet: no box
// takes text any more, and New problem empties them for the next. On every
// shape; at three digits times two, the program posed with no option.
void EditsJudgedTest::finishedWorksheetStays() {
    QFETCH(tutor::Shape, shape);
    QVERIFY(WindowFor(shape));
    while (state_->Phase != tutor::Phase::Finished) {
        WorkStep();
    }
    QCOMPARE(Line("LabelMsgs1"), Completed);
    const std::vector<written::Step> steps = ShownSteps();
    for (const written::Step& step : steps) {
        QLineEdit* box = StepBox(step);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keyClicks(box, "77");
        QTest::keyClick(box, Qt::Key_Delete);
    }
    for (const written::Step& step : steps) {
        QCOMPARE(StepBox(step)->text(), QString::number(step.digit));
    }
    QTest::keyClick(window_.get(), Qt::Key_N, Qt::AltModifier);
    for (const QLineEdit* box : AnswerBoxes()) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY2(!box->isReadOnly(), qPrintable(box->objectName()));
    }
    WorkStep();
    QCOMPARE(state_->Step, 2);
}

void EditsJudgedTest::unchangedTextIsNotJudged_data() {
    QTest::addColumn<BoxEdit>("edit");
    QTest::addColumn<int>("cost");
    QTest::newRow("the same digit typed over itself") << BoxEdit([](QLineEdit& box) {
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keyClicks(&box, box.text());
    }) << 0;
    QTest::newRow("the same digit pasted over itself") << BoxEdit([](QLineEdit& box) {
        QApplication::clipboard()->setText(box.text());
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keySequence(&box, QKeySequence::Paste);
    }) << 0;
    QTest::newRow("an undo and a redo of it") << BoxEdit([](QLineEdit& box) {
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keyClicks(&box, box.text());
        QTest::keySequence(&box, QKeySequence::Undo);
        QTest::keySequence(&box, QKeySequence::Redo);
    }) << 0;
    QTest::newRow("Ctrl+Shift+Z with nothing to redo") << BoxEdit([](QLineEdit& box) {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }) << 0;
    QTest::newRow("Delete at the end") << BoxEdit([](QLineEdit& box) {
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Delete);
    }) << 0;
    QTest::newRow("the same text through accessibility") << BoxEdit([](QLineEdit& box) {
        QAccessible::queryAccessibleInterface(&box)->setText(QAccessible::Value, box.text());
    }) << 0;
    QTest::newRow("nothing inserted through accessibility") << BoxEdit([](QLineEdit& box) {
        QAccessible::queryAccessibleInterface(&box)->editableTextInterface()->insertText(0, "");
    }) << 0;
    // A change still costs as before.
    QTest::newRow("another wrong digit") << BoxEdit([](QLineEdit& box) {
        QTest::keySequence(&box, QKeySequence::SelectAll);
        QTest::keyClicks(&box, "x");
    }) << 1;
}

// After a wrong digit, an edit that leaves the text as it was costs
// nothing; one that changes it is judged again.
void EditsJudgedTest::unchangedTextIsNotJudged() {
    QFETCH(BoxEdit, edit);
    QFETCH(int, cost);
    const int box = fakes::StepBoxes.front();
    QTest::mouseClick(Box(box), Qt::LeftButton);
    QTest::keyClicks(Box(box), ReadExercise().WrongDigitFor(box));
    const int score = Score();
    edit(*Box(box));
    QCOMPARE(Score(), score - cost);
}

QTEST_MAIN(EditsJudgedTest)
#include "test_edits_judged.moc"
