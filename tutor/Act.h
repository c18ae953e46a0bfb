#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tutor/Sheet.h"
#include "tutor/TutorState.h"

namespace tutor {

// What the learner did, as the tutor judged it. Quitting is the window's
// own act and never reaches the tutor.
enum class ActKind : std::uint8_t { NewProblem, BoxChosen, DigitEntered, HintAsked };

// One act of the learner, handed to the window once the tutor has judged
// it, with everything a record of it needs and nothing the window would
// have to work out again.
struct Act {
    ActKind kind = ActKind::NewProblem;
    int multiplicand = 0;
    int multiplier = 0;
    int multiplicandDigits = 0;
    int multiplierDigits = 0;
    std::optional<int> rung;    // the ladder's rung, when the exercise comes from one
    std::optional<int> step;    // 1.. the step worked; none for a new problem
    std::optional<Cell> cell;   // the box acted on: the one chosen, or the step's
    std::string entered;        // a digit act's whole text, as the learner left it
    std::optional<bool> right;  // for a box or a digit
    bool finishes = false;      // the right digit of the exercise's last step
    std::string mistake;        // the stable key of the mistake named, if one is
    int hintLevel = 0;          // the levels of help shown in the step so far
    int points = 0;             // what the act earned by the rules, negative for a loss
    int scoreAfter = 0;
    // A digit act that puts a wrong entry right: it empties the box, takes
    // out some of the wrong text and adds nothing, or replaces it with the
    // right digit. It is judged and scored like any other change; only the
    // ladder and the learner's tallies take it for no slip of its own.
    bool correction = false;
    bool operator==(const Act&) const = default;
};

// The number of decimal digits of a positive number.
constexpr int DigitCount(int number) {
    int count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

// Whether the text after a change keeps nothing but what was left of the
// text before: the same characters in the same order, fewer of them.
inline bool TakesOutOnly(std::string_view before, std::string_view after) {
    if (after.size() >= before.size()) {
        return false;
    }
    std::size_t kept = 0;
    for (const char c : before) {
        if (kept < after.size() && after[kept] == c) {
            ++kept;
        }
    }
    return kept == after.size();
}

// Whether a change of the open step's box puts its wrong entry right. The
// entry before it was judged wrong unless the box was empty, since a right
// digit closes the step. Emptying the box or deleting some of its text
// enters nothing new; the right digit in place of the wrong text is the
// slip put right. A wrong digit typed beside or over it is a slip of its own.
inline bool IsCorrection(std::string_view before, std::string_view after, bool afterIsRight) {
    return !before.empty() && (afterIsRight || TakesOutOnly(before, after));
}

// The act as the state after it shows it: the exercise, the step open and
// its help, the score; the cell is the step's unless a box is named.
inline Act ActOf(const TutorState& state, ActKind kind, int points = 0,
                 std::optional<Cell> chosen = std::nullopt) {
    Act act;
    act.kind = kind;
    act.multiplicand = state.Multiplicand;
    act.multiplier = state.Multiplier;
    act.multiplicandDigits = DigitCount(state.Multiplicand);
    act.multiplierDigits = DigitCount(state.Multiplier);
    if (state.Practice.mode == Practice::Mode::Ladder) {
        act.rung = state.Practice.rung;
    }
    const Sheet& sheet = state.Sheet;
    if (kind != ActKind::NewProblem && state.Step >= FirstStep && state.Step <= sheet.StepCount()) {
        act.step = state.Step;
        act.cell = chosen ? *chosen : sheet.Cells()[sheet.CellOfStep(state.Step)];
    }
    act.hintLevel = state.Help.Level;
    act.points = points;
    act.scoreAfter = state.Score;
    return act;
}

inline Act BoxAct(const TutorState& state, Cell chosen, bool right, int points) {
    Act act = ActOf(state, ActKind::BoxChosen, points, chosen);
    act.right = right;
    return act;
}

inline Act DigitAct(const TutorState& state, std::string entered, bool right, int points,
                    std::string mistake = {}) {
    Act act = ActOf(state, ActKind::DigitEntered, points);
    act.correction = IsCorrection(state.Entry, entered, right);
    act.entered = std::move(entered);
    act.right = right;
    act.finishes = right && state.Step == state.Sheet.StepCount();
    act.mistake = std::move(mistake);
    return act;
}

inline Act HintAct(const TutorState& state, std::string mistake = {}) {
    Act act = ActOf(state, ActKind::HintAsked);
    act.mistake = std::move(mistake);
    return act;
}

}  // namespace tutor
