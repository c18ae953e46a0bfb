#include "window/SheetGeometry.h"

#include <algorithm>

namespace wexo4 {

namespace {

constexpr QSize BoxSize{38, 35};
constexpr int ColumnPitch = 48;
// The ones column's left edge, and the leftmost column the design has room
// for before the grid must move right.
constexpr int OnesLeft = 248;
constexpr int RoomyColumns = 4;

constexpr int FirstRowTop = 96;
constexpr int RowPitch = 40;
// A rule stands one row pitch below the row above it; the row below it
// starts this far under the rule's top.
constexpr int RuleRoom = 16;
// A strip for small carry digits over a row, as high as their text; a
// carry's place ends a pixel above the box, so that scaled and rounded it
// never reaches into it.
constexpr int CarryRoom = 15;
constexpr int CarryGap = 1;
constexpr int RuleHeight = 9;
// A rule reaches a little past the right edge of the ones column.
constexpr int RuleOverhang = 3;

// The design's window, for the exercise its last row's top belongs to.
constexpr int DesignLastRowTop = 288;
constexpr QPoint DesignPosition{272, 98};

// Right of the rows: an empty label beside each, and the hint button beside
// the first line of working.
constexpr int RowLabelLeft = 328;
constexpr int RowLabelDrop = 8;
constexpr QSize HintButtonSize{96, 35};
constexpr int HintButtonLeft = 312;

constexpr int TextLineLeft = 16;
constexpr std::array<int, 3> TextLineTops{8, 40, 72};
constexpr int TextLineHeight = 16;
constexpr QRect NoticeRect{16, 0, 401, 330};

// Under the grid: the level's words in two lines' room across the window
// as the design draws it 408 pixels wide, then the marks and the run in
// words, then the record's line.
constexpr int LinesBelowGap = 12;
constexpr int LevelTextWidth = 376;
constexpr int LevelTextHeight = 36;
constexpr int LineGap = 6;
constexpr QSize RunMarksSize{56, 16};
constexpr int RunWordsGap = 8;

// The columns a row covers, its sign's cell included.
int LeftmostColumn(const GridRow& row) {
    return row.rightColumn + row.boxes - (row.sign == Sign::None ? 1 : 0);
}

int LeftmostBoxColumn(const std::vector<GridRow>& rows) {
    int column = 0;
    for (const GridRow& row : rows) {
        column = std::max(column, row.rightColumn + row.boxes - 1);
    }
    return column;
}

int GridShift(const std::vector<GridRow>& rows) {
    int column = 0;
    for (const GridRow& row : rows) {
        column = std::max(column, LeftmostColumn(row));
    }
    return std::max(0, column - RoomyColumns) * ColumnPitch;
}

// The row tops, a rule's room added above each row that has one.
std::vector<int> RowTops(const std::vector<GridRow>& rows) {
    std::vector<int> tops;
    int top = FirstRowTop;
    for (const GridRow& row : rows) {
        if (!tops.empty()) {
            top += RowPitch + (row.ruleAbove ? RuleRoom : 0) + (row.carryRoom ? CarryRoom : 0);
        }
        tops.push_back(top);
    }
    return tops;
}

// Beside the first line of working: the first row under a rule.
int HintButtonTop(const std::vector<GridRow>& rows, const std::vector<int>& tops) {
    const auto first =
        std::find_if(rows.begin(), rows.end(), [](const GridRow& row) { return row.ruleAbove; });
    if (first == rows.end()) {
        return tops.empty() ? FirstRowTop : tops.front();
    }
    return tops[static_cast<std::size_t>(first - rows.begin())];
}

// Moves everything of the grid, and what stands beside it, by the offset.
void Move(SheetGeometry& sheet, QPoint offset) {
    for (QRect& box : sheet.boxes) {
        box.translate(offset);
    }
    for (QRect& rule : sheet.rules) {
        rule.translate(offset);
    }
    for (SignPlace& sign : sheet.signs) {
        sign.rect.translate(offset);
    }
    for (QPoint& label : sheet.rowLabels) {
        label += offset;
    }
    for (CarrySlot& slot : sheet.carrySlots) {
        slot.rect.translate(offset);
    }
    sheet.grid.translate(offset);
    sheet.hintButton.translate(offset);
}

// A grid keeps its ones column and its first row where the design's are:
// a narrower one moves left, a lower one down, by half of what it lacks.
QPoint CentringOffset(const QRect& grid, const QRect& designGrid) {
    const auto half = [](int design, int own) { return std::max(0, design - own) / 2; };
    return {-half(designGrid.width(), grid.width()), half(designGrid.height(), grid.height())};
}

// The lines under the grid, from the design grid's foot or the sheet's,
// whichever is lower; the height they take.
int PlaceLinesBelow(SheetGeometry& sheet, LinesBelow below, int linesTop, int widthGrown) {
    const int width = LevelTextWidth + widthGrown;
    int top = linesTop;
    if (below.level) {
        sheet.levelText = {TextLineLeft, top, width, LevelTextHeight};
        top += LevelTextHeight + LineGap;
        sheet.runMarks = {QPoint(TextLineLeft, top), RunMarksSize};
        sheet.runWords = {TextLineLeft + RunMarksSize.width() + RunWordsGap, top};
        top += TextLineHeight + LineGap;
    }
    if (below.record) {
        sheet.recordLine = {TextLineLeft, top, width, TextLineHeight};
        top += TextLineHeight + LineGap;
    }
    return top == linesTop ? 0 : top - LineGap + LinesBelowGap - linesTop;
}

// How far a room of sheets reaches: how far everything right of the
// design's ones column moves right, and the leftmost column a box of any of
// them stands in, where the rules start.
struct Reach {
    int shift = 0;
    int leftmostBox = 0;
};

Reach ReachOf(const std::vector<GridRow>& rows) {
    return {GridShift(rows), LeftmostBoxColumn(rows)};
}

SheetGeometry PlaceRows(const std::vector<GridRow>& rows, Reach reach);

int LastRowTop(const std::vector<GridRow>& rows) {
    const std::vector<int> tops = RowTops(rows);
    return tops.empty() ? FirstRowTop : tops.back();
}

}  // namespace

std::vector<GridRow> RowsOf(const tutor::Sheet& sheet, bool carryRoom) {
    std::vector<GridRow> rows{
        {static_cast<int>(sheet.MultiplicandDigits().size()), 0, Sign::None, false},
        {static_cast<int>(sheet.MultiplierDigits().size()), 0, Sign::Times, false},
    };
    for (const tutor::Line& line : sheet.Lines()) {
        const bool sum = rows.size() - 2 == static_cast<std::size_t>(sheet.WorkingLines());
        const bool lastWorking = sheet.HasSum() && line.shift + 1 == sheet.WorkingLines() && !sum;
        rows.push_back({static_cast<int>(line.digits.size()), line.shift,
                        lastWorking ? Sign::Plus : Sign::None, line.shift == 0, carryRoom});
    }
    return rows;
}

namespace {

// The sheet as the grid's rows place it in the reach of its room, before
// it is centred. The rules reach as far as the room's boxes, so that they
// stay as they are from one sheet of the room to the next.
SheetGeometry PlaceRows(const std::vector<GridRow>& rows, Reach reach) {
    SheetGeometry sheet;
    const int shift = reach.shift;
    const auto columnLeft = [shift](int column) { return OnesLeft + shift - column * ColumnPitch; };
    const int ruleLeft = columnLeft(reach.leftmostBox);
    const int ruleWidth = columnLeft(0) + BoxSize.width() + RuleOverhang - ruleLeft;
    const std::vector<int> tops = RowTops(rows);

    for (std::size_t index = 0; index < rows.size(); ++index) {
        const GridRow& row = rows[index];
        const int top = tops[index];
        const int carryRoom = row.carryRoom ? CarryRoom : 0;
        if (row.ruleAbove) {
            sheet.rules.emplace_back(ruleLeft, top - carryRoom - RuleRoom, ruleWidth, RuleHeight);
        }
        const int leftColumn = row.rightColumn + row.boxes - 1;
        for (int column = leftColumn; column >= row.rightColumn; --column) {
            sheet.boxes.emplace_back(QPoint(columnLeft(column), top), BoxSize);
            if (row.carryRoom) {
                sheet.carrySlots.push_back(
                    {index,
                     column,
                     {columnLeft(column), top - CarryRoom, BoxSize.width(), CarryRoom - CarryGap}});
            }
        }
        if (row.sign != Sign::None) {
            sheet.signs.push_back({row.sign, {QPoint(columnLeft(leftColumn + 1), top), BoxSize}});
        }
        sheet.rowLabels.emplace_back(RowLabelLeft + shift, top + RowLabelDrop);
    }

    for (const QRect& box : sheet.boxes) {
        sheet.grid |= box;
    }
    for (const QRect& rule : sheet.rules) {
        sheet.grid |= rule;
    }
    for (const SignPlace& sign : sheet.signs) {
        sheet.grid |= sign.rect;
    }
    for (const CarrySlot& slot : sheet.carrySlots) {
        sheet.grid |= slot.rect;
    }

    sheet.hintButton = {QPoint(HintButtonLeft + shift, HintButtonTop(rows, tops)), HintButtonSize};
    for (std::size_t line = 0; line < TextLineTops.size(); ++line) {
        sheet.textLines[line] = {TextLineLeft, TextLineTops[line]};
    }
    sheet.textLineHeight = TextLineHeight;
    sheet.notice = NoticeRect;
    sheet.position = DesignPosition;
    return sheet;
}

}  // namespace

SheetGeometry GeometryOf(const std::vector<GridRow>& rows, LinesBelow below,
                         const std::vector<std::vector<GridRow>>& room) {
    Reach reach = ReachOf(rows);
    int lastTop = LastRowTop(rows);
    for (const std::vector<GridRow>& other : room) {
        const Reach its = ReachOf(other);
        reach = {std::max(reach.shift, its.shift), std::max(reach.leftmostBox, its.leftmostBox)};
        lastTop = std::max(lastTop, LastRowTop(other));
    }
    SheetGeometry sheet = PlaceRows(rows, reach);
    QRect roomGrid = sheet.grid;
    for (const std::vector<GridRow>& other : room) {
        roomGrid |= PlaceRows(other, reach).grid;
    }
    sheet.outerSize = DesignOuterSize + QSize(reach.shift, std::max(0, lastTop - DesignLastRowTop));
    // Every exercise posed with no option has lines of three digits and a sum of four.
    static const std::vector<GridRow> designRows = RowsOf(tutor::Sheet(100, 11));
    static const QRect designGrid = PlaceRows(designRows, ReachOf(designRows)).grid;
    const QPoint offset = CentringOffset(roomGrid, designGrid);
    Move(sheet, offset);
    const int linesTop =
        std::max(roomGrid.translated(offset).bottom(), designGrid.bottom()) + 1 + LinesBelowGap;
    const int widthGrown = sheet.outerSize.width() - DesignOuterSize.width();
    sheet.outerSize.rheight() += PlaceLinesBelow(sheet, below, linesTop, widthGrown);
    return sheet;
}

}  // namespace wexo4
