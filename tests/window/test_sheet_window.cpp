#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "support/ShapeRows.h"
#include "support/WindowFixture.h"
#include "support/WrittenMethod.h"
#include "tutor/Ladder.h"
#include "window/Announcer.h"
#include "window/Wexo4.h"

namespace {

constexpr std::array<const char*, 7> ColumnWords{
    "ones", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands", "millions"};
constexpr std::array<const char*, 3> LineWords{"first line", "second line", "third line"};

// What a screen reader calls a box, as a teacher names its place: apart
// from the tutor's own naming, so that a wrong name cannot agree with itself.
QString NameAloud(const QString& where, int column) {
    return where + ", " + ColumnWords[static_cast<std::size_t>(column)] + " column";
}
QString NameAloud(const written::Step& step, int multiplier) {
    const bool sum = step.line > written::DigitCount(multiplier);
    return NameAloud(sum ? "answer line" : LineWords[static_cast<std::size_t>(step.line - 1)],
                     step.column);
}

}  // namespace

// The real window on every shape the tutor poses: the grid it builds from
// the sheet, the names a screen reader reads, an exercise worked to its end
// with the mouse and the keyboard, and the ladder's rung in the title.
class SheetWindowTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { EndWindow(); }
    void everyShapeIsWorkedToTheEnd_data();
    void everyShapeIsWorkedToTheEnd();
    void ladderRungIsToldOnce();
};

void SheetWindowTest::everyShapeIsWorkedToTheEnd_data() {
    fakes::AddShapeRows();
}

// Boxes found by the names a screen reader reads, worked with the oracle's
// digits in the oracle's order: a box misnamed, missing, extra or out of
// order fails, whatever the tutor thinks.
void SheetWindowTest::everyShapeIsWorkedToTheEnd() {
    QFETCH(tutor::Shape, shape);
    wexo4::Twexo4f1& window =
        MakeHiddenWindow(nullptr, tutor::Practice::Fixed({shape, tutor::Carries::Any}));
    QVERIFY(fakes::ShowActive(window));
    for (int exercise = 0; exercise < 2; ++exercise) {
        std::map<QString, QLineEdit*> boxes;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (box->isVisible() && !box->accessibleName().isEmpty()) {
                QVERIFY2(boxes.emplace(box->accessibleName(), box).second,
                         qPrintable(box->accessibleName()));
            }
        }
        // The factors' digits show in their boxes, which take no typing.
        std::vector<QLineEdit*> factorBoxes;
        const auto factor = [&boxes, &factorBoxes](const char* which, int digits) {
            int value = 0;
            for (int column = 0; column < digits; ++column) {
                const auto box = boxes.find(NameAloud(which, column));
                if (box == boxes.end()) {
                    return -1;
                }
                value += box->second->text().toInt() * written::PowerOfTen(column);
                factorBoxes.push_back(box->second);
                boxes.erase(box);
            }
            return value;
        };
        const int multiplicand = factor("top number", shape.multiplicandDigits);
        const int multiplier = factor("bottom number", shape.multiplierDigits);
        QVERIFY(multiplicand > 0 && multiplier > 0);
        for (const QLineEdit* box : factorBoxes) {
            QVERIFY2(!box->isEnabled(), qPrintable(box->accessibleName()));
        }
        QCOMPARE(written::DigitCount(multiplicand), shape.multiplicandDigits);
        const std::vector<written::Step> steps = written::StepsOf(multiplicand, multiplier);
        QCOMPARE(boxes.size(), steps.size());

        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        const int before = state_->Score;
        for (const written::Step& step : steps) {
            const auto box = boxes.find(NameAloud(step, multiplier));
            QVERIFY2(box != boxes.end(), qPrintable(NameAloud(step, multiplier)));
            QTest::mouseClick(box->second, Qt::LeftButton);
            QCOMPARE(Line("LabelMsgs1"), "Right box, yes");
            QTest::keyClicks(box->second, QString::number(step.digit));
        }
        QCOMPARE(Line("LabelMsgs1"), "Problem completed! Well done!");
        QCOMPARE(static_cast<int>(state_->Score), before + 8 * static_cast<int>(steps.size()));
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(Line("LabelMsgs1"), "Now try this one....");
    }
}

// On the ladder the rung shows under the grid and is told once, as the run
// starts on it; the title keeps the caption alone, so that a screen reader
// does not say the rung again, after a dash, as the window gets the focus.
void SheetWindowTest::ladderRungIsToldOnce() {
    wexo4::Twexo4f1& window = MakeHiddenWindow(nullptr, tutor::Practice::Ladder(4));
    const QString caption = "wexo4- Long Multiplication    ver 21Dec96";
    QStringList heard;
    connect(Child<wexo4::Announcer>("Announcer"), &wexo4::Announcer::Announced, this,
            [&heard](const QString& text) { heard << text; });
    QVERIFY(fakes::ShowActive(window));
    const QString level = "Level 4 of 10: 2-digit by 2-digit numbers, no carrying";
    QCOMPARE(Child<QLabel>("LabelLevel")->text(), level);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.accessibleName(), wexo4::Spoken(caption));
    QCOMPARE(heard.filter(wexo4::Spoken(level)).size(), 1);
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(heard.filter("Level 4 of 10").size(), 1);
}

QTEST_MAIN(SheetWindowTest)
#include "test_sheet_window.moc"
