#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tutor/Act.h"
#include "tutor/Bugs.h"
#include "tutor/Sheet.h"

namespace fakes {

// A learner as the model's tests imagine one: the bugs it has, which it
// follows at every step where they write a wrong digit, and the share of
// steps at which it slips to any wrong digit at random.
struct SimulatedChild {
    std::vector<tutor::Bug> bugs;
    double slips = 0.0;
};

// The digit the child writes first at the step: its first bug's digit where
// one applies, else the right digit or, as often as it slips, another.
inline int FirstDigit(const SimulatedChild& child, const tutor::Sheet& sheet, std::size_t step,
                      std::mt19937& random) {
    for (const tutor::Bug& bug : child.bugs) {
        if (const std::optional<int> digit = tutor::BugDigit(bug, sheet, step)) {
            return *digit;
        }
    }
    const int right = sheet.DigitOf(sheet.CellOfStep(step));
    if (std::bernoulli_distribution(child.slips)(random)) {
        return (right + std::uniform_int_distribution<int>(1, 9)(random)) % 10;
    }
    return right;
}

// The acts of one exercise as the tutor reports them, the child choosing
// each box right and typing the digits `typed` gives for each step's first
// attempt; a wrong first digit is then put right.
inline std::vector<tutor::Act> ExerciseActs(const tutor::Sheet& sheet,
                                            const std::function<int(std::size_t)>& typed) {
    tutor::Act posed;
    posed.multiplicand = sheet.Multiplicand();
    posed.multiplier = sheet.Multiplier();
    posed.multiplicandDigits = sheet.GetShape().multiplicandDigits;
    posed.multiplierDigits = sheet.GetShape().multiplierDigits;
    std::vector<tutor::Act> acts{posed};
    for (std::size_t step = tutor::FirstStep; step <= sheet.StepCount(); ++step) {
        tutor::Act act = posed;
        act.step = static_cast<int>(step);
        act.cell = sheet.Cells()[sheet.CellOfStep(step)];
        act.kind = tutor::ActKind::BoxChosen;
        act.right = true;
        acts.push_back(act);
        const int right = sheet.DigitOf(sheet.CellOfStep(step));
        act.kind = tutor::ActKind::DigitEntered;
        for (const int digit : {typed(step), right}) {
            act.entered = std::to_string(digit);
            act.right = digit == right;
            acts.push_back(act);
            if (digit == right) {
                break;
            }
        }
    }
    return acts;
}

}  // namespace fakes
