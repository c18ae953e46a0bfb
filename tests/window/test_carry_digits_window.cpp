/*
 * Drives the practice window with typed digits and checks where carry digits appear, how they look
 * and what is announced. One test solves a sheet of each shape step by step and compares the
 * labels with the marks the tutor computes for that step. Another types through a window made with
 * no options, then compares window sizes across the three carry modes. The last needs no window:
 * it checks the computed layout of the widest sheet. Random numbers come from a fixed seed, so a
 * run can be repeated.
 */
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <random>
#include <string>

#include "language/Translations.h"
#include "support/WindowFixture.h"
#include "tutor/CarryDigits.h"
#include "tutor/Ladder.h"
#include "tutor/SeededRandom.h"
#include "window/Announcer.h"
#include "window/DesignScale.h"
#include "window/SheetGeometry.h"
#include "window/Wexo4.h"

// Lets a Shape travel through QVariant, which addColumn and QFETCH rely on. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(tutor::Shape)

namespace {

constexpr std::uint32_t Seed = 31;

class SeededSource final : public tutor::SeededRandom {
public:
    explicit SeededSource(std::uint32_t seed) : engine_(seed) {}
    std::int16_t Random(std::int16_t n) override {
        // The distribution includes both ends, hence n - 1: for n = 10 it yields 0 to 9. n must be
        // at least 1.
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n - 1)(engine_));
    }
    // Does nothing, so a request to reseed cannot break the repeatable sequence.
    void Randomize() override {}

private:
    std::mt19937 engine_;
};

// Boxes are numbered with the two factors first and the cells after them, so this count is the
// offset of the first cell.
std::size_t FactorBoxes(const tutor::Sheet& sheet) {
    return sheet.MultiplicandDigits().size() + sheet.MultiplierDigits().size();
}

// Box numbers start at 1 while cell indexes start at 0. On a four by three sheet there are 7
// factor boxes, so cell 0 is box 8.
int CellBoxNumber(const tutor::Sheet& sheet, std::size_t cell) {
    return static_cast<int>(FactorBoxes(sheet) + cell) + 1;
}

// Finds the cell's position in the sheet's own order. The cell must be on the sheet; otherwise the
// result is the number just past the last cell box.
int CellBoxNumber(const tutor::Sheet& sheet, tutor::Cell cell) {
    const auto found = std::find(sheet.Cells().begin(), sheet.Cells().end(), cell);
    return CellBoxNumber(sheet, static_cast<std::size_t>(found - sheet.Cells().begin()));
}

// The four by three sheet at its widest, 9999 x 999, its rows with carry room.
std::vector<wexo4::GridRow> WidestRowsWithCarries() {
    // The first number is the row's digit count: 9999 x 9 = 89991 takes 5, and 9999 x 999 =
    // 9989001 takes 7.
    return {{4, 0, wexo4::Sign::None, false, false}, {3, 0, wexo4::Sign::Times, false, false},
            {5, 0, wexo4::Sign::None, true, true},   {5, 1, wexo4::Sign::None, false, true},
            {5, 2, wexo4::Sign::Plus, false, true},  {7, 0, wexo4::Sign::None, true, true}};
}

}  // namespace

// The small carry digits in the real window: drawn over the box that takes
// each, greyed once used, told as written; none in the program as posed with
// no option, whose look stays as it was.
class CarryDigitsWindowTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo() << "seed" << Seed; }
    // Qt Test runs this after every test function and every data row, so no window is carried over
    // to the next one.
    void cleanup() { EndWindow(); }
    void carriesStandOverTheirBoxes_data();
    void carriesStandOverTheirBoxes();
    void defaultProgramShowsNone();
    void carryRoomOverEveryLineFits();

private:  // NOLINT(readability-redundant-access-specifiers)
    // Index 0 finds the label named Carry1. The result is null while no such label exists.
    [[nodiscard]] QLabel* CarryLabel(std::size_t index) const {
        return window_->findChild<QLabel*>(QString("Carry%1").arg(index + 1));
    }
};

void CarryDigitsWindowTest::carriesStandOverTheirBoxes_data() {
    QTest::addColumn<tutor::Shape>("shape");
    for (const tutor::Shape shape : tutor::AllShapes) {
        const std::string name =
            std::to_string(shape.multiplicandDigits) + "x" + std::to_string(shape.multiplierDigits);
        QTest::newRow(name.c_str()) << shape;
    }
}

void CarryDigitsWindowTest::carriesStandOverTheirBoxes() {
    QFETCH(tutor::Shape, shape);
    SeededSource random(Seed);
    wexo4::Twexo4f1& window =
        MakeHiddenWindow(&random, tutor::Practice::Fixed({shape, tutor::Carries::Many}),
                         tutor::CarryDigitsMode::Shown);
    QStringList heard;
    connect(Child<wexo4::Announcer>("Announcer"), &wexo4::Announcer::Announced, this,
            [&heard](const QString& text) { heard << text; });
    QVERIFY(fakes::ShowActive(window));
    const tutor::Sheet& sheet = state_->Sheet;
    const QRect available = window.screen()->availableGeometry();
    QVERIFY(available.contains(window.frameGeometry()));
    for (std::size_t step = 1; step <= sheet.StepCount(); ++step) {
        QLineEdit* box = Box(CellBoxNumber(sheet, sheet.CellOfStep(step)));
        QTest::mouseClick(box, Qt::LeftButton);
        // Clearing after the click drops whatever the focus change announced, leaving only what
        // the typed digit causes.
        heard.clear();
        QTest::keyClicks(box, QString::number(sheet.DigitOf(sheet.CellOfStep(step))));
        // The marks are worked out afresh after each step, and mark number index must match the
        // label with the same index.
        const std::vector<tutor::CarryMark> marks =
            tutor::CarriesWritten(sheet, step, tutor::CarryLayouts.front());
        for (std::size_t index = 0; index < marks.size(); ++index) {
            const tutor::CarryMark& mark = marks[index];
            const QLabel* carry = CarryLabel(index);
            const QLineEdit* under = Box(CellBoxNumber(sheet, mark.cell));
            const QString where = carry->accessibleName();
            QVERIFY2(carry->isVisible(), qPrintable(where));
            QCOMPARE(carry->text(), QString::number(mark.digit));
            QCOMPARE(where, wexo4::Rendered(mark.name));
            QCOMPARE(carry->isEnabled(), !mark.used);
            // One pixel of difference is allowed between the two centres, since whole-pixel
            // centres can round apart.
            QVERIFY2(qAbs(carry->geometry().center().x() - under->geometry().center().x()) <= 1,
                     qPrintable(where));
            // The carry must end above the box but close to it: with the box's top at 100, the
            // carry's bottom row may be 97, 98 or 99.
            QVERIFY2(carry->geometry().bottom() < under->geometry().top() &&
                         carry->geometry().bottom() >= under->geometry().top() - 3,
                     qPrintable(where));
            QVERIFY2(!carry->geometry().intersects(Box(1)->geometry()), qPrintable(where));
        }
        // No label may show beyond the last mark. One that exists but is hidden passes as well as
        // one never made.
        QVERIFY(CarryLabel(marks.size()) == nullptr || !CarryLabel(marks.size())->isVisible());
        const bool written = sheet.WorkingOf(sheet.CellOfStep(step)).CarryOut() > 0;
        // With a carry written, the message must contain the newest mark's name; without one, it
        // must not contain "Carry " at all. marks.back() is read only in the first case, as it
        // needs a non-empty list.
        const QString told = written ? wexo4::Rendered(marks.back().name) : QString("Carry ");
        // A failed compare leaves the test function, so front() below is reached only with exactly
        // one message.
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.front().contains(told), written);
    }
    // A new exercise starts with none.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QVERIFY(CarryLabel(0) == nullptr || !CarryLabel(0)->isVisible());
}

// With no option the window has no carry digit; in the practice modes with
// the carries hidden, the sheet is laid out as without them, and with them
// shown only made taller by their room.
void CarryDigitsWindowTest::defaultProgramShowsNone() {
    wexo4::Twexo4f1& window = MakeHiddenWindow();
    QVERIFY(fakes::ShowActive(window));
    for (std::size_t step = 1; step <= state_->Sheet.StepCount(); ++step) {
        const tutor::Sheet& sheet = state_->Sheet;
        QLineEdit* box = Box(CellBoxNumber(sheet, sheet.CellOfStep(step)));
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QString::number(sheet.DigitOf(sheet.CellOfStep(step))));
    }
    // Stricter than a visibility check: even after every digit is typed, no label may have been
    // created.
    QVERIFY(CarryLabel(0) == nullptr);

    std::vector<QSize> sizes;
    std::vector<QRect> topBoxes;
    for (const tutor::CarryDigitsMode mode :
         {tutor::CarryDigitsMode::Off, tutor::CarryDigitsMode::Hidden,
          tutor::CarryDigitsMode::Shown}) {
        // A new source with the same seed for each mode gives each window the same random
        // sequence, so differences in size come from the mode.
        SeededSource random(Seed);
        wexo4::Twexo4f1& practice =
            MakeHiddenWindow(&random, tutor::Practice::Fixed({{3, 2}, tutor::Carries::Many}), mode);
        QVERIFY(fakes::ShowActive(practice));
        sizes.push_back(practice.size());
        topBoxes.push_back(Box(1)->geometry());
        // Holds for the Shown mode too, because no digit has been typed yet.
        QVERIFY(CarryLabel(0) == nullptr);
    }
    // Index 0 is Off, 1 is Hidden and 2 is Shown, following the loop's order. The first box must
    // stay in place in all three, so the extra height may not push it down.
    QCOMPARE(sizes[1], sizes[0]);
    QCOMPARE(sizes[2].width(), sizes[0].width());
    QVERIFY(sizes[2].height() > sizes[0].height());
    QCOMPARE(topBoxes[1], topBoxes[0]);
    QCOMPARE(topBoxes[2], topBoxes[0]);
}

// The strips of carry room lie between the rows, clear of every box and
// rule, and the widest sheet with them fits 1024 x 768 at 100 %.
void CarryDigitsWindowTest::carryRoomOverEveryLineFits() {
    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(WidestRowsWithCarries());
    // One slot per digit in the four rows whose last flag is true, 22 in total; the two factor
    // rows have none.
    QCOMPARE(sheet.carrySlots.size(), std::size_t{5 + 5 + 5 + 7});
    for (const wexo4::CarrySlot& slot : sheet.carrySlots) {
        for (const QRect& box : sheet.boxes) {
            QVERIFY(!slot.rect.intersects(box));
        }
        for (const QRect& rule : sheet.rules) {
            QVERIFY(!slot.rect.intersects(rule));
        }
    }
    // The limit applies to the outer size after scaling, not to the raw design units.
    const QSize outer =
        wexo4::DesignScale(wexo4::DesignScale::DesignTextHeight, 100).Size(sheet.outerSize);
    QVERIFY2(outer.width() <= 1024 && outer.height() <= 768,
             qPrintable(QString("%1x%2").arg(outer.width()).arg(outer.height())));
}

// The moc file included below supplies the meta-object code, which a Q_OBJECT class defined in a
// source file needs.
QTEST_MAIN(CarryDigitsWindowTest)
#include "test_carry_digits_window.moc"
