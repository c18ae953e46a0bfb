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

// Whether an exercise is too plain to teach the method by: a factor of 1,
// 10 or 11, whose lines of working only copy the other factor.
[[nodiscard]] bool IsPlain(Factors factors);

// Every exercise of the shape with no carry anywhere, each once, by
// multiplier and then multiplicand. Listed at first use and kept.
[[nodiscard]] const std::vector<Factors>& ExercisesWithoutCarry(Shape shape);

// The exercise of the shape and setting whose every line of working, and
// sum, is as long as any the setting poses: a grid with room for it has
// room for each of them. Without carries every exercise of a shape has
// lines of one length; with them, factors of nines have the longest.
[[nodiscard]] Sheet LongestLinesOf(Shape shape, Carries carries);

// An exercise of the shape with the carries asked for, repeating neither
// factor of the last one, and leaving out the plain ones if asked. With
// carries it is drawn from the whole range of the shape (every multiplier
// digit 1..9); with none, evenly from the exercises without a carry. It
// draws only from the source, and always ends: after a bounded number of
// draws it takes the first fitting exercise of the shape from a drawn place on.
[[nodiscard]] Factors DrawExercise(Shape shape, Carries carries, Factors last, RandomSource& random,
                                   bool leavesOutPlain = false);

// The same, drawn until it uses one of the skills, if a bounded number of
// draws finds one; otherwise the last drawn.
[[nodiscard]] Factors DrawExerciseUsing(Shape shape, Carries carries, Factors last,
                                        const std::vector<Skill>& skills, RandomSource& random,
                                        bool leavesOutPlain = false);

}  // namespace tutor
