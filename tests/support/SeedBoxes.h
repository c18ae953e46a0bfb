#pragma once

#include "tutor/Sheet.h"
#include "tutor/WindowOps.h"

namespace fakes {

// The sheet of the exercise the program poses with no option: three digits
// times two, lines of working of three digits and a sum of four, as every
// exercise it poses has.
inline const tutor::Sheet& SpecifiedSheet() {
    static const tutor::Sheet sheet(105, 11);
    return sheet;
}

// Its boxes by the numbers their names carry, Edit1..Edit15: the answer
// cell of Edit6..Edit15, and the number of a cell's box.
inline tutor::Cell SeedCell(int number) {
    return tutor::CellNumbered(SpecifiedSheet(), number).value();
}
inline int SeedNumber(tutor::Cell cell) {
    return tutor::BoxNumberOf(SpecifiedSheet(), cell);
}

}  // namespace fakes
