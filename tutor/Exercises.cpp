#include "tutor/Exercises.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "tutor/Verify.h"

namespace tutor {

namespace {

// Enough to find a fact of the times table or a skill in most settings that
// can show it, few enough that posing stays at once.
constexpr int DrawsForASkill = 60;

// Enough for every setting but the rarest to fit by drawing alone.
constexpr int DrawsBeforeSearch = 400;

int PowerOfTen(int exponent) {
    int power = 1;
    for (int count = 0; count < exponent; ++count) {
        power *= 10;
    }
    return power;
}

int Below(RandomSource& random, int n) {
    VERIFY(n >= 1 && n <= INT16_MAX);
    const int value = random.Random(static_cast<std::int16_t>(n));
    VERIFY(value >= 0 && value < n);
    return value;
}

int SmallestOf(int digits) {
    return PowerOfTen(digits - 1);
}

// How many multiplicands and multipliers the shape has: every multiplier
// digit is 1..9.
int MultiplicandCount(Shape shape) {
    return 9 * SmallestOf(shape.multiplicandDigits);
}

int MultiplierCount(Shape shape) {
    int count = 1;
    for (int digit = 0; digit < shape.multiplierDigits; ++digit) {
        count *= 9;
    }
    return count;
}

// The multiplier numbered index, 0 = 11...1, its digits counted in base 9.
int MultiplierNumbered(Shape shape, int index) {
    int multiplier = 0;
    for (int digit = 0; digit < shape.multiplierDigits; ++digit) {
        multiplier = 10 * multiplier + 1 + index % 9;
        index /= 9;
    }
    return multiplier;
}

int DrawMultiplier(Shape shape, RandomSource& random) {
    int multiplier = 0;
    for (int digit = 0; digit < shape.multiplierDigits; ++digit) {
        multiplier = 10 * multiplier + 1 + Below(random, 9);
    }
    return multiplier;
}

// Every multiplicand that the multiplier takes with no carry, digit by digit
// from the most significant: a digit that would carry rules out every
// multiplicand that starts so, since the digits still to come stand as 0.
void CollectWithoutCarry(Shape shape, int multiplier, int place, int multiplicand,
                         std::vector<Factors>& exercises) {
    if (place < 0) {
        exercises.push_back({multiplicand, multiplier});
        return;
    }
    const int power = PowerOfTen(place);
    for (int digit = place == shape.multiplicandDigits - 1 ? 1 : 0; digit <= 9; ++digit) {
        const int candidate = multiplicand + digit * power;
        if (HasCarries(Sheet(candidate, multiplier), Carries::None)) {
            CollectWithoutCarry(shape, multiplier, place - 1, candidate, exercises);
        }
    }
}

std::vector<Factors> ListWithoutCarry(Shape shape) {
    std::vector<Factors> exercises;
    for (int index = 0; index < MultiplierCount(shape); ++index) {
        CollectWithoutCarry(shape, MultiplierNumbered(shape, index), shape.multiplicandDigits - 1,
                            0, exercises);
    }
    return exercises;
}

Factors DrawCandidate(Shape shape, Carries carries, RandomSource& random) {
    if (carries == Carries::None) {
        const std::vector<Factors>& exercises = ExercisesWithoutCarry(shape);
        // Fewer than the source can draw below: 9,786 at most, for 4x1.
        return exercises[static_cast<std::size_t>(
            Below(random, static_cast<int>(exercises.size())))];
    }
    const int multiplier = DrawMultiplier(shape, random);
    return {SmallestOf(shape.multiplicandDigits) + Below(random, MultiplicandCount(shape)),
            multiplier};
}

bool Fits(Factors factors, Carries carries, bool leavesOutPlain, Factors last) {
    return factors.multiplicand != last.multiplicand && factors.multiplier != last.multiplier &&
           !(leavesOutPlain && IsPlain(factors)) &&
           HasCarries(Sheet(factors.multiplicand, factors.multiplier), carries);
}

// Every exercise of the shape in turn, from a drawn one on: the first that
// fits. Each shape and setting has more than one exercise with neither
// factor in common, so the search finds one.
Factors SearchFrom(Shape shape, Carries carries, bool leavesOutPlain, Factors last,
                   RandomSource& random) {
    const int multiplicands = MultiplicandCount(shape);
    const int multipliers = MultiplierCount(shape);
    const int start = Below(random, multiplicands);
    for (int offset = 0; offset < multiplicands; ++offset) {
        const int multiplicand =
            SmallestOf(shape.multiplicandDigits) + (start + offset) % multiplicands;
        for (int index = 0; index < multipliers; ++index) {
            const Factors factors{multiplicand, MultiplierNumbered(shape, index)};
            if (Fits(factors, carries, leavesOutPlain, last)) {
                return factors;
            }
        }
    }
    VERIFY(false);
    return {};
}

}  // namespace

bool HasCarries(const Sheet& sheet, Carries carries) {
    switch (carries) {
        case Carries::None:
            return sheet.StepsWithCarryIn() == 0;
        case Carries::Many:
            return 2 * sheet.StepsWithCarryIn() >= sheet.StepCount();
        case Carries::Any:
            break;
    }
    return true;
}

bool IsPlain(Factors factors) {
    const auto plain = [](int factor) { return factor == 1 || factor == 10 || factor == 11; };
    return plain(factors.multiplicand) || plain(factors.multiplier);
}

// Without a carry a line is the multiplicand's digits each times one digit,
// and the sum has a column for each place the lines reach: 10...0 times
// 11...1 is such an exercise.
Sheet LongestLinesOf(Shape shape, Carries carries) {
    VERIFY(shape.IsValid());
    if (carries == Carries::None) {
        return {SmallestOf(shape.multiplicandDigits), MultiplierNumbered(shape, 0)};
    }
    return {PowerOfTen(shape.multiplicandDigits) - 1, PowerOfTen(shape.multiplierDigits) - 1};
}

const std::vector<Factors>& ExercisesWithoutCarry(Shape shape) {
    VERIFY(shape.IsValid());
    static std::array<std::vector<Factors>, AllShapes.size()> lists;
    static std::array<std::once_flag, AllShapes.size()> listed;
    const auto place = static_cast<std::size_t>(
        std::find(AllShapes.begin(), AllShapes.end(), shape) - AllShapes.begin());
    std::call_once(listed[place], [&] { lists[place] = ListWithoutCarry(shape); });
    return lists[place];
}

Factors DrawExercise(Shape shape, Carries carries, Factors last, RandomSource& random,
                     bool leavesOutPlain) {
    VERIFY(shape.IsValid());
    for (int draw = 0; draw < DrawsBeforeSearch; ++draw) {
        const Factors factors = DrawCandidate(shape, carries, random);
        if (Fits(factors, carries, leavesOutPlain, last)) {
            return factors;
        }
    }
    return SearchFrom(shape, carries, leavesOutPlain, last, random);
}

Factors DrawExerciseUsing(Shape shape, Carries carries, Factors last,
                          const std::vector<Skill>& skills, RandomSource& random,
                          bool leavesOutPlain) {
    Factors factors = DrawExercise(shape, carries, last, random, leavesOutPlain);
    for (int draw = 1; draw < DrawsForASkill && !skills.empty(); ++draw) {
        const Sheet sheet(factors.multiplicand, factors.multiplier);
        if (std::any_of(skills.begin(), skills.end(),
                        [&](Skill skill) { return UsesSkill(sheet, skill); })) {
            break;
        }
        factors = DrawExercise(shape, carries, last, random, leavesOutPlain);
    }
    return factors;
}

}  // namespace tutor
