#pragma once

#include "tutor/RandomSource.h"
#include "tutor/Sheet.h"

namespace tutor {

struct Factors {
    int multiplicand = 0;
    int multiplier = 0;
};

// Whether the sheet's carries are what the setting asks for.
[[nodiscard]] bool HasCarries(const Sheet& sheet, Carries carries);

// An exercise of the shape with the carries asked for, from the whole range
// of the shape (every multiplier digit 1..9), repeating neither factor of
// the last one. It draws only from the source, and always ends: after a
// bounded number of draws it takes the first fitting exercise of the shape
// from a drawn place on.
[[nodiscard]] Factors DrawExercise(Shape shape, Carries carries, Factors last,
                                   RandomSource& random);

}  // namespace tutor
