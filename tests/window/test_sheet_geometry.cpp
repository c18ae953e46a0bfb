#include <QTest>
#include <vector>

#include "support/SeedBoxes.h"
#include "window/SheetGeometry.h"

using wexo4::GridRow;
using wexo4::Sign;

namespace {

constexpr QSize BoxSize{38, 35};

// The rows of an exercise of `multiplicand` digits times `multiplier`
// digits, each line of working and the sum as long as it can be.
std::vector<GridRow> LongestRows(int multiplicand, int multiplier) {
    std::vector<GridRow> rows{{multiplicand, 0, Sign::None, false},
                              {multiplier, 0, Sign::Times, false}};
    for (int line = 0; line < multiplier; ++line) {
        const bool last = line == multiplier - 1;
        rows.push_back(
            {multiplicand + 1, line, last && multiplier > 1 ? Sign::Plus : Sign::None, line == 0});
    }
    if (multiplier > 1) {
        rows.push_back({multiplicand + multiplier, 0, Sign::None, true});
    }
    return rows;
}

}  // namespace

class SheetGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void designSheet_data();
    void designSheet();
    void designWindow();
    void largerSheetsGrowTheWindow_data();
    void largerSheetsGrowTheWindow();
};

void SheetGeometryTest::designSheet_data() {
    QTest::addColumn<QRect>("laidOut");
    QTest::addColumn<QRect>("designed");

    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(wexo4::RowsOf(fakes::SpecifiedSheet()));
    const std::vector<QPoint> boxes{{152, 96},  {200, 96},  {248, 96},  {200, 136}, {248, 136},
                                    {152, 192}, {200, 192}, {248, 192}, {104, 232}, {152, 232},
                                    {200, 232}, {104, 288}, {152, 288}, {200, 288}, {248, 288}};
    QCOMPARE(sheet.boxes.size(), boxes.size());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        QTest::newRow(qPrintable(QString("Edit%1").arg(index + 1)))
            << sheet.boxes[index] << QRect(boxes[index], BoxSize);
    }
    QCOMPARE(sheet.rules.size(), std::size_t{2});
    QTest::newRow("Panel1") << sheet.rules[0] << QRect(104, 176, 185, 9);
    QTest::newRow("Panel2") << sheet.rules[1] << QRect(104, 272, 185, 9);
    QCOMPARE(sheet.signs.size(), std::size_t{2});
    QCOMPARE(sheet.signs[0].sign, Sign::Times);
    QCOMPARE(sheet.signs[1].sign, Sign::Plus);
    QTest::newRow("TimesSign") << sheet.signs[0].rect << QRect({152, 136}, BoxSize);
    QTest::newRow("PlusSign") << sheet.signs[1].rect << QRect({56, 232}, BoxSize);
    QTest::newRow("Hint1") << sheet.hintButton << QRect(312, 192, 96, 35);
    QTest::newRow("Memo1") << sheet.notice << QRect(16, 0, 401, 330);
    QTest::newRow("grid") << sheet.grid << QRect(QPoint(56, 96), QPoint(288, 322));
}

// The exercise posed with no option is laid out exactly as designed.
void SheetGeometryTest::designSheet() {
    QFETCH(QRect, laidOut);
    QFETCH(QRect, designed);
    QCOMPARE(laidOut, designed);
}

void SheetGeometryTest::designWindow() {
    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(wexo4::RowsOf(fakes::SpecifiedSheet()));
    QCOMPARE(sheet.outerSize, QSize(435, 436));
    QCOMPARE(sheet.position, QPoint(272, 98));
    const std::vector<QPoint> rowLabels{{328, 104}, {328, 144}, {328, 200}, {328, 240}, {328, 296}};
    QCOMPARE(sheet.rowLabels, rowLabels);
    QCOMPARE(sheet.textLines[0], QPoint(16, 8));
    QCOMPARE(sheet.textLines[1], QPoint(16, 40));
    QCOMPARE(sheet.textLines[2], QPoint(16, 72));
    QCOMPARE(sheet.textLineHeight, 16);
}

void SheetGeometryTest::largerSheetsGrowTheWindow_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QSize>("outerSize");

    // A line of working one digit longer than the factor needs a column more
    // than the design's, for the plus sign.
    QTest::newRow("2x1") << 2 << 1 << QSize(435, 436);
    QTest::newRow("3x2") << 3 << 2 << QSize(483, 436);
    QTest::newRow("4x2") << 4 << 2 << QSize(531, 436);
    QTest::newRow("3x3") << 3 << 3 << QSize(531, 476);
    QTest::newRow("4x3") << 4 << 3 << QSize(579, 476);
    // One line of working more than any shape has.
    QTest::newRow("4x4") << 4 << 4 << QSize(627, 516);
}

// Every row keeps its ones column under the others' and the design's pitch;
// the grid keeps clear of the text lines and of what stands right of it, and
// the window holds it all and still fits a 1024x768 screen at 100 %.
void SheetGeometryTest::largerSheetsGrowTheWindow() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QSize, outerSize);

    const std::vector<GridRow> rows = LongestRows(multiplicand, multiplier);
    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(rows);
    QCOMPARE(sheet.outerSize, outerSize);
    QVERIFY(sheet.outerSize.width() <= 1024 && sheet.outerSize.height() <= 768);

    std::size_t box = 0;
    const int onesLeft = sheet.boxes.back().left();
    for (const GridRow& row : rows) {
        for (int column = row.rightColumn + row.boxes - 1; column >= row.rightColumn; --column) {
            QCOMPARE(sheet.boxes[box].left(), onesLeft - 48 * column);
            ++box;
        }
    }
    QCOMPARE(box, sheet.boxes.size());
    QVERIFY(sheet.grid.left() >= 56);
    QVERIFY(sheet.grid.top() > sheet.textLines.back().y() + sheet.textLineHeight);
    QVERIFY(sheet.grid.right() < sheet.hintButton.left());
    QVERIFY(sheet.grid.right() < sheet.rowLabels.front().x());
    const int rightmost = sheet.hintButton.right();
    QVERIFY(sheet.outerSize.width() - rightmost >= 435 - 407);
    QVERIFY(sheet.outerSize.height() - sheet.grid.bottom() >= 436 - 322);
    for (std::size_t rule = 0; rule < sheet.rules.size(); ++rule) {
        QCOMPARE(sheet.rules[rule].left(), sheet.grid.left() + (multiplier > 1 ? 48 : 0));
    }
}

QTEST_GUILESS_MAIN(SheetGeometryTest)
#include "test_sheet_geometry.moc"
