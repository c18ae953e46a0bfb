#pragma once

#include <vector>

#include "tutor/RandomSource.h"
#include "tutor/Sheet.h"
#include "tutor/Skills.h"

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

// The same, drawn until it uses one of the skills, if a bounded number of
// draws finds one; otherwise the last drawn.
[[nodiscard]] Factors DrawExerciseUsing(Shape shape, Carries carries, Factors last,
                                        const std::vector<Skill>& skills, RandomSource& random);

}  // namespace tutor
