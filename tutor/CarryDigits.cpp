/*
 * Lists the carries standing on a partly worked sheet, and decides when a learner no longer needs
 * them. CarriesWritten walks the finished steps and uses CellTakingCarryOf to place each carry.
 * CarryingMastered asks the learner model once it has evidence about carrying, and falls back on
 * LevelForFading before that.
 */
#include "tutor/CarryDigits.h"

#include <algorithm>

#include "tutor/Hints.h"
#include "tutor/LearnerModel.h"
#include "tutor/Verify.h"

namespace tutor {

std::size_t CellTakingCarryOf(const Sheet& sheet, std::size_t cell) {
    const std::vector<Cell>& cells = sheet.Cells();
    VERIFY(cell < cells.size());
    // Columns count up from the right, so the next one to the left is one higher.
    const Cell next{cells[cell].line, cells[cell].column + 1};
    const auto found = std::find(cells.begin(), cells.end(), next);
    // Fails for the last digit of a line, so callers ask only about a cell that carries.
    VERIFY(found != cells.end());
    return static_cast<std::size_t>(found - cells.begin());
}

std::vector<CarryMark> CarriesWritten(const Sheet& sheet, std::size_t stepsDone,
                                      const CarryLayout& layout) {
    VERIFY(stepsDone <= sheet.StepCount());
    std::vector<CarryMark> marks;
    for (std::size_t step = FirstStep; step <= stepsDone; ++step) {
        const std::size_t cell = sheet.CellOfStep(step);
        const int carry = sheet.WorkingOf(cell).CarryOut();
        // Skipping zero also keeps a line's last digit, which has no cell to its left, out of the
        // lookup below.
        if (carry == 0) {
            continue;
        }
        const Cell taking = sheet.Cells()[CellTakingCarryOf(sheet, cell)];
        const CarrySide side = layout.SideOf(sheet, taking.line);
        // The steps go right to left along a line, so the one after it takes the carry.
        const bool used = stepsDone > step;
        marks.push_back({taking, side, carry, used, Hints::CarryName(sheet, taking, side, carry)});
    }
    return marks;
}

const char* CarryDigitsName(CarryDigitsMode mode) {
    switch (mode) {
        case CarryDigitsMode::Shown:
            return "shown";
        case CarryDigitsMode::Fading:
            return "fading";
        case CarryDigitsMode::Hidden:
            return "hidden";
        // Off has no name, so asking for one fails the check below.
        case CarryDigitsMode::Off:
            break;
    }
    VERIFY(false);
    return "";
}

std::optional<CarryDigitsMode> CarryDigitsNamed(std::string_view name) {
    // Searches the choosable settings only, so Off is never reached; an unknown name gives none.
    const auto* found =
        std::find_if(ChosenCarryDigits.begin(), ChosenCarryDigits.end(),
                     [name](CarryDigitsMode mode) { return name == CarryDigitsName(mode); });
    return found == ChosenCarryDigits.end() ? std::nullopt : std::optional(*found);
}

// A first attempt at a step that carries moves the model's belief in a
// carrying skill off where every learner starts.
bool CarryingMastered(const LearnerModel& model, const Practice& practice) {
    const auto heard = [&model](Skill skill) { return model.Mastery(skill) != Tracing.known; };
    // Evidence on either skill is enough to hand the decision to the model, and the level then no
    // longer counts.
    if (heard(Skill::CarryAfterMultiplying) || heard(Skill::CarryInSum)) {
        return model.HasMasteredCarrying();
    }
    return LevelForFading(practice) > LastLevelShowingCarries;
}

int LevelForFading(const Practice& practice) {
    if (practice.mode == Practice::Mode::Ladder) {
        return practice.rung;
    }
    const Shape shape = practice.Current().shape;
    // A size the ladder skips counts as the first larger one it has.
    const auto* first = std::find_if(Rungs.begin(), Rungs.end(), [&shape](const Rung& rung) {
        return rung.shape.multiplicandDigits >= shape.multiplicandDigits &&
               rung.shape.multiplierDigits >= shape.multiplierDigits;
    });
    VERIFY(first != Rungs.end());
    return static_cast<int>(first - Rungs.begin()) + FirstRung;
}

}  // namespace tutor
