#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <string>

#include "language/Translations.h"
#include "support/WindowFixture.h"
#include "tutor/Hints.h"
#include "tutor/Ladder.h"
#include "window/Announcer.h"
#include "window/Wexo4.h"

Q_DECLARE_METATYPE(tutor::Shape)

namespace {

std::size_t FactorBoxes(const tutor::Sheet& sheet) {
    return sheet.MultiplicandDigits().size() + sheet.MultiplierDigits().size();
}

// The number in the grid of an answer cell's box.
int CellBoxNumber(const tutor::Sheet& sheet, std::size_t cell) {
    return static_cast<int>(FactorBoxes(sheet) + cell) + 1;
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
    void ladderRungShowsInTheTitle();
};

void SheetWindowTest::everyShapeIsWorkedToTheEnd_data() {
    QTest::addColumn<tutor::Shape>("shape");
    for (const tutor::Shape shape : tutor::AllShapes) {
        QTest::newRow(tutor::ShapeName(shape).c_str()) << shape;
    }
}

void SheetWindowTest::everyShapeIsWorkedToTheEnd() {
    QFETCH(tutor::Shape, shape);
    wexo4::Twexo4f1& window =
        MakeHiddenWindow(nullptr, tutor::Practice::Fixed({shape, tutor::Carries::Any}));
    QVERIFY(fakes::ShowActive(window));
    for (int exercise = 0; exercise < 2; ++exercise) {
        const tutor::Sheet& sheet = state_->Sheet;
        // The factors' digits show in their boxes, which take no typing.
        QString shown;
        for (std::size_t box = 0; box < FactorBoxes(sheet); ++box) {
            QVERIFY(!Box(static_cast<int>(box) + 1)->isEnabled());
            shown += Box(static_cast<int>(box) + 1)->text();
        }
        QCOMPARE(shown,
                 QString::number(sheet.Multiplicand()) + QString::number(sheet.Multiplier()));
        QCOMPARE(window.SheetBoxes().size(), FactorBoxes(sheet) + sheet.Cells().size());
        for (std::size_t cell = 0; cell < sheet.Cells().size(); ++cell) {
            QVERIFY(Box(CellBoxNumber(sheet, cell))->isVisible());
            QCOMPARE(Box(CellBoxNumber(sheet, cell))->accessibleName(),
                     wexo4::Rendered(tutor::Hints::CellName(sheet, cell)));
        }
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

        for (std::size_t step = 1; step <= sheet.StepCount(); ++step) {
            QLineEdit* box = Box(CellBoxNumber(sheet, sheet.CellOfStep(step)));
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(Line("LabelMsgs1"), "Right box, yes");
            QTest::keyClicks(box, QString::number(sheet.DigitOf(sheet.CellOfStep(step))));
        }
        QCOMPARE(Line("LabelMsgs1"), "Problem completed! Well done!");
        QCOMPARE(static_cast<int>(state_->Score), before + 8 * static_cast<int>(sheet.StepCount()));
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(Line("LabelMsgs1"), "Now try this one....");
    }
}

// On the ladder the title shows the rung after the caption, and the rung is
// told once, as the run starts on it.
void SheetWindowTest::ladderRungShowsInTheTitle() {
    wexo4::Twexo4f1& window = MakeHiddenWindow(nullptr, tutor::Practice::Ladder(4));
    const QString caption = "wexo4- Long Multiplication    ver 21Dec96";
    QStringList heard;
    connect(Child<wexo4::Announcer>("Announcer"), &wexo4::Announcer::Announced, this,
            [&heard](const QString& text) { heard << text; });
    QVERIFY(fakes::ShowActive(window));
    const QString level = "Level 4 of 10: 2-digit by 2-digit numbers, no carrying";
    QCOMPARE(window.windowTitle(), caption + " — " + level);
    QCOMPARE(heard.filter(wexo4::Spoken(level)).size(), 1);
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(window.windowTitle(), caption + " — " + level);
    QCOMPARE(heard.filter("Level 4 of 10").size(), 1);
}

QTEST_MAIN(SheetWindowTest)
#include "test_sheet_window.moc"
