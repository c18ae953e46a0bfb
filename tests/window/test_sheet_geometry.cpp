#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/SeedBoxes.h"
#include "tutor/Sheet.h"
#include "window/SheetGeometry.h"

using wexo4::GridRow;
using wexo4::Sign;

Q_DECLARE_METATYPE(std::vector<GridRow>)
Q_DECLARE_METATYPE(std::vector<std::vector<GridRow>>)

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

// Each box's place by its row and column, as the geometry lists them.
std::map<std::pair<std::size_t, int>, QRect> BoxesByPlace(const std::vector<GridRow>& rows,
                                                          const wexo4::SheetGeometry& sheet) {
    std::map<std::pair<std::size_t, int>, QRect> boxes;
    std::size_t box = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = rows[row].rightColumn + rows[row].boxes - 1;
             column >= rows[row].rightColumn; --column) {
            boxes[{row, column}] = sheet.boxes.at(box++);
        }
    }
    return boxes;
}

// The 4x3 rows with the third line and the sum a digit shorter than they can be.
std::vector<GridRow> ShortFourByThree() {
    std::vector<GridRow> rows = LongestRows(4, 3);
    rows[4].boxes = 4;
    rows[5].boxes = 6;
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
    void smallSheetsStandCentred_data();
    void smallSheetsStandCentred();
    void linesBelowStandUnderTheGrid_data();
    void linesBelowStandUnderTheGrid();
    void sheetsOfARoomKeepItsPlaces_data();
    void sheetsOfARoomKeepItsPlaces();
    void roomOfTheSheetItselfChangesNothing();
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
    // than the design's, for the plus sign; a sheet no larger than the
    // design's keeps the design's window.
    const std::map<std::string, QSize> outerSizes{
        {"2x1", {435, 436}}, {"2x2", {435, 436}}, {"3x1", {435, 436}}, {"3x2", {483, 436}},
        {"3x3", {531, 476}}, {"4x1", {435, 436}}, {"4x2", {531, 436}}, {"4x3", {579, 476}},
    };
    for (const tutor::Shape shape : tutor::AllShapes) {
        const std::string name = tutor::ShapeName(shape);
        const auto size = outerSizes.find(name);
        if (size == outerSizes.end()) {
            qFatal("no window size is known for %s", name.c_str());
        }
        QTest::newRow(name.c_str())
            << shape.multiplicandDigits << shape.multiplierDigits << size->second;
    }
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

void SheetGeometryTest::smallSheetsStandCentred_data() {
    QTest::addColumn<std::vector<GridRow>>("rows");
    QTest::newRow("2x1, a two-digit line") << std::vector<GridRow>{
        {2, 0, Sign::None, false}, {1, 0, Sign::Times, false}, {2, 0, Sign::None, true}};
    QTest::newRow("3x1") << LongestRows(3, 1);
    QTest::newRow("2x2") << LongestRows(2, 2);
}

// A sheet smaller than the design's stands in the middle of the design's
// grid, with its hint button and row labels where they stand beside it.
void SheetGeometryTest::smallSheetsStandCentred() {
    QFETCH(std::vector<GridRow>, rows);
    const wexo4::SheetGeometry design = wexo4::GeometryOf(wexo4::RowsOf(fakes::SpecifiedSheet()));
    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(rows);
    const auto near = [](int one, int other) { return std::abs(one - other) <= 1; };
    if (sheet.grid.width() < design.grid.width()) {
        QVERIFY2(near(sheet.grid.center().x(), design.grid.center().x()),
                 qPrintable(QString::number(sheet.grid.center().x())));
    }
    if (sheet.grid.height() < design.grid.height()) {
        QVERIFY2(near(sheet.grid.center().y(), design.grid.center().y()),
                 qPrintable(QString::number(sheet.grid.center().y())));
    }
    QVERIFY(design.grid.contains(sheet.grid));
    // Beside the grid as in the design, only the rule's overhang nearer.
    const int gap = sheet.hintButton.left() - sheet.grid.right();
    QVERIFY2(gap > 0 && gap <= design.hintButton.left() - design.grid.right(),
             qPrintable(QString::number(gap)));
    QCOMPARE(sheet.rowLabels.front().x() - sheet.hintButton.left(),
             design.rowLabels.front().x() - design.hintButton.left());
    QCOMPARE(sheet.outerSize, design.outerSize);
}

void SheetGeometryTest::linesBelowStandUnderTheGrid_data() {
    QTest::addColumn<std::vector<GridRow>>("rows");
    QTest::newRow("the design's") << wexo4::RowsOf(fakes::SpecifiedSheet());
    QTest::newRow("2x1") << LongestRows(2, 1);
    std::vector<GridRow> widest = LongestRows(4, 3);
    for (std::size_t row = 2; row < widest.size(); ++row) {
        widest[row].carryRoom = true;
    }
    QTest::newRow("4x3 with carry room over every line") << widest;
}

// The level's words, the run's marks and words, and the record's line stand
// in that order under the grid, clear of it and of each other, across the
// window's width; the window grows by them and no more, and at 4x3 with
// carries it still fits a 1024x768 screen at 100 %.
void SheetGeometryTest::linesBelowStandUnderTheGrid() {
    QFETCH(std::vector<GridRow>, rows);
    const wexo4::SheetGeometry plain = wexo4::GeometryOf(rows);
    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(rows, {true, true});
    QCOMPARE(sheet.grid, plain.grid);
    QVERIFY(sheet.levelText.top() > sheet.grid.bottom());
    QVERIFY(sheet.levelText.top() > sheet.hintButton.bottom());
    QVERIFY(sheet.runMarks.top() > sheet.levelText.bottom());
    QCOMPARE(sheet.runWords.y(), sheet.runMarks.top());
    QVERIFY(sheet.runWords.x() > sheet.runMarks.right());
    QVERIFY(sheet.recordLine.top() > sheet.runMarks.bottom());
    QCOMPARE(sheet.outerSize.width(), plain.outerSize.width());
    QCOMPARE(sheet.levelText.right() + 1 + sheet.levelText.left(),
             sheet.outerSize.width() - (435 - 408));
    const int grown = sheet.outerSize.height() - plain.outerSize.height();
    QVERIFY(grown > sheet.recordLine.bottom() - sheet.levelText.top());
    QVERIFY(grown < sheet.recordLine.bottom() - sheet.levelText.top() + 2 * 16);
    QVERIFY2(
        sheet.outerSize.width() <= 1024 && sheet.outerSize.height() <= 768,
        qPrintable(QString("%1x%2").arg(sheet.outerSize.width()).arg(sheet.outerSize.height())));
    const wexo4::SheetGeometry recordOnly = wexo4::GeometryOf(rows, {false, true});
    QCOMPARE(recordOnly.recordLine.top(), sheet.levelText.top());
    QVERIFY(recordOnly.levelText.isNull());
}

void SheetGeometryTest::sheetsOfARoomKeepItsPlaces_data() {
    QTest::addColumn<std::vector<GridRow>>("rows");
    QTest::addColumn<std::vector<std::vector<GridRow>>>("room");
    const std::vector<std::vector<GridRow>> fourByThree{LongestRows(4, 3)};
    QTest::newRow("4x3, shorter lines") << ShortFourByThree() << fourByThree;
    QTest::newRow("4x3, the longest") << LongestRows(4, 3) << fourByThree;
    QTest::newRow("2x2 in the room of the rungs up to 3x2")
        << LongestRows(2, 2)
        << std::vector<std::vector<GridRow>>{LongestRows(2, 1), LongestRows(3, 1),
                                             LongestRows(2, 2), LongestRows(3, 2)};
    QTest::newRow("3x2 in the room of 4x2 and 3x3")
        << LongestRows(3, 2)
        << std::vector<std::vector<GridRow>>{LongestRows(4, 2), LongestRows(3, 3)};
    QTest::newRow("4x3 larger than its room")
        << LongestRows(4, 3) << std::vector<std::vector<GridRow>>{LongestRows(2, 1)};
}

// Every sheet laid out in a room has the window of the largest, the sheet
// included, and the places the room's own sheets give each row and column:
// a New problem within the room moves no box that the two sheets share,
// and leaves the hint button, the rules and the row labels where they were.
void SheetGeometryTest::sheetsOfARoomKeepItsPlaces() {
    QFETCH(std::vector<GridRow>, rows);
    QFETCH(std::vector<std::vector<GridRow>>, room);
    const wexo4::SheetGeometry sheet = wexo4::GeometryOf(rows, {true, true}, room);
    QSize largest = wexo4::GeometryOf(rows, {true, true}).outerSize;
    for (const std::vector<GridRow>& other : room) {
        largest = largest.expandedTo(wexo4::GeometryOf(other, {true, true}).outerSize);
    }
    QCOMPARE(sheet.outerSize, largest);
    const auto boxes = BoxesByPlace(rows, sheet);
    std::vector<std::vector<GridRow>> withSheet = room;
    withSheet.push_back(rows);
    for (const std::vector<GridRow>& other : room) {
        const wexo4::SheetGeometry roomy = wexo4::GeometryOf(other, {true, true}, withSheet);
        // Rows of one kind down to where a rule stands over one and not the other.
        std::size_t alike = 0;
        while (alike < std::min(rows.size(), other.size()) &&
               rows[alike].ruleAbove == other[alike].ruleAbove) {
            ++alike;
        }
        for (const auto& [place, rect] : BoxesByPlace(other, roomy)) {
            if (const auto box = boxes.find(place); box != boxes.end() && place.first < alike) {
                QCOMPARE(box->second, rect);
            }
        }
        QCOMPARE(sheet.hintButton, roomy.hintButton);
        QCOMPARE(sheet.rowLabels.front(), roomy.rowLabels.front());
        QCOMPARE(sheet.levelText, roomy.levelText);
        QCOMPARE(sheet.recordLine, roomy.recordLine);
        for (std::size_t rule = 0; rule < std::min(sheet.rules.size(), roomy.rules.size());
             ++rule) {
            QCOMPARE(sheet.rules[rule].left(), roomy.rules[rule].left());
            QCOMPARE(sheet.rules[rule].width(), roomy.rules[rule].width());
        }
    }
    // The lines stay right-aligned: every row's ones column under the factors'.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int right = rows[row].rightColumn;
        QCOMPARE(boxes.at({row, right}).left(), boxes.at({0, 0}).left() - 48 * right);
    }
}

// With no option every exercise has the rows of the design, its own room:
// the design's layout stays exactly as it is.
void SheetGeometryTest::roomOfTheSheetItselfChangesNothing() {
    const std::vector<GridRow> rows = wexo4::RowsOf(fakes::SpecifiedSheet());
    const wexo4::SheetGeometry alone = wexo4::GeometryOf(rows);
    const wexo4::SheetGeometry roomy = wexo4::GeometryOf(rows, {}, {rows});
    QCOMPARE(roomy.boxes, alone.boxes);
    QCOMPARE(roomy.rules, alone.rules);
    QCOMPARE(roomy.signs.size(), alone.signs.size());
    for (std::size_t sign = 0; sign < alone.signs.size(); ++sign) {
        QCOMPARE(roomy.signs[sign].rect, alone.signs[sign].rect);
    }
    QCOMPARE(roomy.rowLabels, alone.rowLabels);
    QCOMPARE(roomy.grid, alone.grid);
    QCOMPARE(roomy.hintButton, alone.hintButton);
    QCOMPARE(roomy.outerSize, alone.outerSize);
}

QTEST_GUILESS_MAIN(SheetGeometryTest)
#include "test_sheet_geometry.moc"
