#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tutor/Sheet.h"

namespace tutor {

// One rung of the ladder of practice: the shape and the carries it poses.
struct Rung {
    Shape shape = SpecifiedShape;
    Carries carries = Carries::Any;
    // Leaves out the exercises with a factor of 1, 10 or 11, which teach
    // nothing of the method: without them the first rung is no copying.
    bool leavesOutPlain = false;
};

// From the first exercises without a carry up to four digits times three.
inline constexpr std::array<Rung, 10> Rungs{{
    {{2, 1}, Carries::None, true},
    {{2, 1}, Carries::Any},
    {{3, 1}, Carries::Any},
    {{2, 2}, Carries::None},
    {{2, 2}, Carries::Any},
    {{3, 2}, Carries::Any},
    {{3, 2}, Carries::Many},
    {{4, 2}, Carries::Any},
    {{3, 3}, Carries::Any},
    {{4, 3}, Carries::Any},
}};

inline constexpr int FirstRung = 1;
inline constexpr int LastRung = static_cast<int>(Rungs.size());
// The exercises in a row, each finished without a hint and with at most one
// slip, that take the learner a rung up at the next New problem.
inline constexpr int CleanExercisesToClimb = 3;
// One slip does not cost the learner the run. A slip is a wrong box or a
// wrong digit entered; putting a wrong digit right is no second slip.
inline constexpr int SlipsInCleanExercise = 1;

// From this rung on, every fourth exercise of the ladder (the learner's
// fourth, eighth, ... counted over the record too) is a review: one of an
// earlier rung's shape made to use the skill the learner is weakest at, or
// plainly one of an earlier rung when no skill is weak. A review neither
// counts towards the climb nor breaks the run of clean exercises.
inline constexpr int ReviewFromRung = 3;
inline constexpr int ExercisesPerReview = 4;

// What the run poses: the specified exercise, one shape and setting, or the
// ladder, with how far the learner has climbed it.
struct Practice {
    enum class Mode : std::uint8_t { Specified, Fixed, Ladder };
    Mode mode = Mode::Specified;
    Rung fixed;            // Fixed: the shape and setting
    int rung = 0;          // Ladder: 1..10, the rung of the exercise on screen
    bool climbed = false;  // Ladder: the rung is new, not yet shown
    bool begun = false;    // Ladder: the run's first rung has been shown
    int cleanInARow = 0;
    // In the exercise on screen.
    int slips = 0;
    bool hinted = false;
    std::optional<Rung> review;  // Ladder: the exercise is a review, of this shape
    bool reminded = false;       // a reminder of the learner's model was shown

    [[nodiscard]] static Practice Fixed(Rung rung) {
        Practice practice;
        practice.mode = Mode::Fixed;
        practice.fixed = rung;
        return practice;
    }
    [[nodiscard]] static Practice Ladder(int rung) {
        Practice practice;
        practice.mode = Mode::Ladder;
        practice.rung = rung;
        practice.climbed = true;
        return practice;
    }
    [[nodiscard]] Rung Current() const {
        return mode == Mode::Ladder ? Rungs[static_cast<std::size_t>(rung - FirstRung)] : fixed;
    }
};

}  // namespace tutor
