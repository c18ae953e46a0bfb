#include <QLineEdit>
#include <QTest>

#include <string>

#include "support/WindowFixture.h"
#include "tutor/Ladder.h"
#include "tutor/WindowOps.h"
#include "window/Wexo4.h"

Q_DECLARE_METATYPE(tutor::Practice)

// What the practice modes add to the window for a child: a wrong digit put
// right with one key.
class PracticeWindowTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { EndWindow(); }
    void wrongDigitIsSelected_data();
    void wrongDigitIsSelected();

private:  // NOLINT(readability-redundant-access-specifiers)
    // The box of the open step and the digit it takes.
    [[nodiscard]] QLineEdit* StepBox() const {
        const tutor::Sheet& sheet = state_->Sheet;
        const tutor::Cell cell = sheet.Cells()[sheet.CellOfStep(state_->Step)];
        return Box(tutor::BoxNumberOf(sheet, cell));
    }
    [[nodiscard]] int StepDigit() const {
        return state_->Sheet.DigitOf(state_->Sheet.CellOfStep(state_->Step));
    }
};

void PracticeWindowTest::wrongDigitIsSelected_data() {
    QTest::addColumn<tutor::Practice>("practice");
    QTest::addColumn<bool>("selects");
    QTest::newRow("the ladder") << tutor::Practice::Ladder(1) << true;
    for (const tutor::Shape shape : tutor::AllShapes) {
        QTest::newRow(("one size, " + tutor::ShapeName(shape)).c_str())
            << tutor::Practice::Fixed({shape, tutor::Carries::Any}) << true;
    }
    QTest::newRow("the default program") << tutor::Practice{} << false;
}

// In practice the wrong digit is selected and the right one replaces it:
// -1 for the wrong change, +4 for the right. The default program appends,
// and "98" is one more wrong change.
void PracticeWindowTest::wrongDigitIsSelected() {
    QFETCH(tutor::Practice, practice);
    QFETCH(bool, selects);
    QVERIFY(fakes::ShowActive(MakeHiddenWindow(nullptr, practice)));
    QLineEdit* box = StepBox();
    QTest::mouseClick(box, Qt::LeftButton);
    const int score = state_->Score;  // after the right box's 4
    const QString right = QString::number(StepDigit());
    const QString wrong = QString::number((StepDigit() + 1) % 10);
    QTest::keyClicks(box, wrong);
    QCOMPARE(box->text(), wrong);
    QCOMPARE(box->hasSelectedText(), selects);
    QCOMPARE(box->selectedText(), selects ? wrong : QString());
    QTest::keyClicks(box, right);
    if (selects) {
        QCOMPARE(Line("LabelMsgs1"), "Correct digit, good");
        QCOMPARE(box->text(), right);
        QCOMPARE(static_cast<int>(state_->Score), std::max(0, score - 1) + 4);
    } else {
        QCOMPARE(box->text(), wrong + right);
        QCOMPARE(Line("LabelMsgs1"), "No, sorry...");
        QCOMPARE(static_cast<int>(state_->Score), std::max(0, score - 2));
    }
}

QTEST_MAIN(PracticeWindowTest)
#include "test_practice_window.moc"
