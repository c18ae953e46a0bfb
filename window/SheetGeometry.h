#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tutor/Sheet.h"

namespace wexo4 {

// The sign drawn in the empty cell left of a row, as on paper: the times
// sign before the multiplier, the plus sign before the last line of working.
enum class Sign : std::uint8_t { None, Times, Plus };

// One row of the sheet as the window draws it, top to bottom: the two
// factors, the lines of working, then the sum, if any.
struct GridRow {
    int boxes = 0;
    int rightColumn = 0;  // the column of the row's rightmost box; 0 is the ones
    Sign sign = Sign::None;
    bool ruleAbove = false;
    // A strip over the row's boxes where its carries are written small.
    bool carryRoom = false;
    bool operator==(const GridRow&) const = default;
};

// Where a carry over one column of a row is written.
struct CarrySlot {
    std::size_t row = 0;  // among the rows, from the top
    int column = 0;
    QRect rect;
};

struct SignPlace {
    Sign sign = Sign::None;
    QRect rect;
};

// The lines under the grid, besides the sheet: the ladder's level and run,
// and the record's file, each only where the run has one.
struct LinesBelow {
    bool level = false;
    bool record = false;
};

// Where everything of the window stands at design scale, for one sheet.
struct SheetGeometry {
    std::vector<QRect> boxes;  // row by row, each row left to right
    std::vector<QRect> rules;  // top to bottom
    std::vector<SignPlace> signs;
    std::vector<QPoint> rowLabels;      // the empty label right of each row
    std::vector<CarrySlot> carrySlots;  // over each box of a row with carry room
    QRect grid;                         // around every box, rule and sign
    QRect hintButton;
    std::array<QPoint, 3> textLines{};  // in the order of tutor::Label
    int textLineHeight = 0;
    QRect notice;
    // Under the grid, where LinesBelow asks for them: the level's words,
    // wrapped in up to two lines, the run's marks and the run in words
    // beside them, then the record's line.
    QRect levelText;
    QRect runMarks;
    QPoint runWords;
    QRect recordLine;
    QSize outerSize;  // the window with its frame
    QPoint position;  // of the window's frame, where it starts
};

// The window of the design with its frame, for the exercise posed with no option.
inline constexpr QSize DesignOuterSize{435, 436};

// The rows above the lines of working: the two factors.
inline constexpr std::size_t FactorRows = 2;

// The rows of the sheet as the grid draws them: the factors, the times sign
// before the multiplier, each line of working one column further left under
// a rule, the plus sign before the last of them, and the sum under a rule;
// with carries shown, room for them over each line of working and the sum.
[[nodiscard]] std::vector<GridRow> RowsOf(const tutor::Sheet& sheet, bool carryRoom = false);

// The boxes' columns are a fixed pitch apart, and the ones column stays
// where the design has it unless a row reaches further left than the
// design's room, when the whole grid, and all right of it, moves right.
// A sheet narrower or lower than the design's stands centred in the
// design's grid, the hint button and the row labels moved with it. The
// window is never smaller than the design's, so the text lines and the
// notice keep their room; it grows by the columns and the rows the sheet
// has beyond the design's, by the strips of carry room and by the lines
// under the grid.
//
// The room holds the rows of other sheets the grid keeps room for, as if
// each were laid out with the sheet: the window is as large as the largest,
// and they stand centred together. The sheet keeps the ones column and the
// first row where they would have them, its lines right-aligned as on
// paper, and the rules reach across the room's boxes, so that the sheets of
// one room differ only in the boxes that differ and in the plus sign beside
// a last line of another length.
[[nodiscard]] SheetGeometry GeometryOf(const std::vector<GridRow>& rows, LinesBelow below = {},
                                       const std::vector<std::vector<GridRow>>& room = {});

}  // namespace wexo4
