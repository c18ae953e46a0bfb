#include "tutor/Exercises.h"

#include <algorithm>
#include <cstdint>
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

// With no carry anywhere, each multiplicand digit is drawn from those that
// keep every column of the lines and of the sum below ten. The digits
// still to draw stand as 0, which keeps it so, and a leading 1 always does.
int DrawWithoutCarry(Shape shape, int multiplier, RandomSource& random) {
    int multiplicand = 0;
    for (int place = shape.multiplicandDigits - 1; place >= 0; --place) {
        std::vector<int> fitting;
        const int power = PowerOfTen(place);
        for (int digit = place == shape.multiplicandDigits - 1 ? 1 : 0; digit <= 9; ++digit) {
            if (HasCarries(Sheet(multiplicand + digit * power, multiplier), Carries::None)) {
                fitting.push_back(digit);
            }
        }
        VERIFY(!fitting.empty());
        multiplicand +=
            fitting[static_cast<std::size_t>(Below(random, static_cast<int>(fitting.size())))] *
            power;
    }
    return multiplicand;
}

Factors DrawCandidate(Shape shape, Carries carries, RandomSource& random) {
    const int multiplier = DrawMultiplier(shape, random);
    if (carries == Carries::None) {
        return {DrawWithoutCarry(shape, multiplier, random), multiplier};
    }
    return {SmallestOf(shape.multiplicandDigits) + Below(random, MultiplicandCount(shape)),
            multiplier};
}

bool Fits(Factors factors, Carries carries, Factors last) {
    return factors.multiplicand != last.multiplicand && factors.multiplier != last.multiplier &&
           HasCarries(Sheet(factors.multiplicand, factors.multiplier), carries);
}

// Every exercise of the shape in turn, from a drawn one on: the first that
// fits. Each shape and setting has more than one exercise with neither
// factor in common, so the search finds one.
Factors SearchFrom(Shape shape, Carries carries, Factors last, RandomSource& random) {
    const int multiplicands = MultiplicandCount(shape);
    const int multipliers = MultiplierCount(shape);
    const int start = Below(random, multiplicands);
    for (int offset = 0; offset < multiplicands; ++offset) {
        const int multiplicand =
            SmallestOf(shape.multiplicandDigits) + (start + offset) % multiplicands;
        for (int index = 0; index < multipliers; ++index) {
            const Factors factors{multiplicand, MultiplierNumbered(shape, index)};
            if (Fits(factors, carries, last)) {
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

Factors DrawExercise(Shape shape, Carries carries, Factors last, RandomSource& random) {
    VERIFY(shape.IsValid());
    for (int draw = 0; draw < DrawsBeforeSearch; ++draw) {
        const Factors factors = DrawCandidate(shape, carries, random);
        if (Fits(factors, carries, last)) {
            return factors;
        }
    }
    return SearchFrom(shape, carries, last, random);
}

Factors DrawExerciseUsing(Shape shape, Carries carries, Factors last,
                          const std::vector<Skill>& skills, RandomSource& random) {
    Factors factors = DrawExercise(shape, carries, last, random);
    for (int draw = 1; draw < DrawsForASkill && !skills.empty(); ++draw) {
        const Sheet sheet(factors.multiplicand, factors.multiplier);
        if (std::any_of(skills.begin(), skills.end(),
                        [&](Skill skill) { return UsesSkill(sheet, skill); })) {
            break;
        }
        factors = DrawExercise(shape, carries, last, random);
    }
    return factors;
}

}  // namespace tutor
