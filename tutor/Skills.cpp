/*
 * Works out which skills a cell of a sheet calls for, and numbers the times-table facts so that
 * each has a fixed index. Facts are grouped by their smaller factor; FactsBefore says where a
 * group starts, FactSkill uses it to go from factors to index and FactOf to come back.
 * SkillsOfCell reads the working that the sheet supplies and collects the skills, and UsesSkill
 * repeats that step by step until it finds the one asked for.
 */
#include "tutor/Skills.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tutor/Verify.h"

namespace tutor {

namespace {

constexpr int LowestFactor = 2;
constexpr int HighestFactor = 9;

// Where the facts with this smaller factor start among the facts.
constexpr std::size_t FactsBefore(int low) {
    std::size_t count = 0;
    for (int each = LowestFactor; each < low; ++each) {
        // Factor 2 has eight facts, 3 has seven, and so on down to one for 9, so the facts of 4
        // start at 15.
        count += static_cast<std::size_t>(HighestFactor - each + 1);
    }
    return count;
}

// Asking for the start of a group past the last gives the total, 8 + 7 + .. + 1 = 36.
static_assert(FactsBefore(HighestFactor + 1) == FactCount);

void Add(StepSkills& step, Skill skill) {
    VERIFY(step.count < step.skills.size());
    step.skills[step.count++] = skill;
}

std::string FactKey(Fact fact) {
    return std::to_string(fact.low) + "x" + std::to_string(fact.high);
}

// Every key, made once, so that a key is a view that lasts.
const std::array<std::string, SkillCount>& Keys() {
    static const std::array<std::string, SkillCount> keys = [] {
        // These must stay in the order of the enum, because KeyOf looks them up by index. The loop
        // fills the remaining entries.
        std::array<std::string, SkillCount> made{
            "zero-rule",         "one-rule",         "carry-after-multiplying", "carry-in-sum",
            "second-line-shift", "third-line-shift", "column-of-three",
        };
        for (std::size_t index = NamedSkills; index < SkillCount; ++index) {
            made[index] = FactKey(*FactOf(SkillAt(index)));
        }
        return made;
    }();
    return keys;
}

}  // namespace

Skill FactSkill(int a, int b) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    VERIFY(low >= LowestFactor && high <= HighestFactor);
    // 7 × 8 in either order gives 7 + 30 + 1 = 38.
    return SkillAt(NamedSkills + FactsBefore(low) + static_cast<std::size_t>(high - low));
}

std::optional<Fact> FactOf(Skill skill) {
    if (!IsFact(skill)) {
        return std::nullopt;
    }
    const std::size_t index = IndexOf(skill) - NamedSkills;
    int low = LowestFactor;
    // Finds the last group that starts at or before the index: 31 lies between 30 and 33, so low
    // is 7 and high is 7 + 1 = 8. It stops at 9 at the latest, as the next start, 36, is above any
    // fact's index.
    while (FactsBefore(low + 1) <= index) {
        ++low;
    }
    return Fact{low, low + static_cast<int>(index - FactsBefore(low))};
}

std::string_view KeyOf(Skill skill) {
    VERIFY(IndexOf(skill) < SkillCount);
    return Keys()[IndexOf(skill)];
}

Skill MultiplyingSkill(int top, int by) {
    // Zero is tested before one, so 0 × 1 counts as the zero rule. Both tests must precede
    // FactSkill, which accepts only 2 to 9.
    if (top == 0 || by == 0) {
        return Skill::ZeroRule;
    }
    if (top == 1 || by == 1) {
        return Skill::OneRule;
    }
    return FactSkill(top, by);
}

bool StepSkills::Has(Skill skill) const {
    return std::find(begin(), end(), skill) != end();
}

StepSkills SkillsOfStep(const Sheet& sheet, std::size_t step) {
    const std::size_t cell = sheet.CellOfStep(step);
    return SkillsOfCell(sheet, cell, sheet.WorkingOf(cell));
}

// The result can be empty: the ones column of a sum has a single digit and no carry.
StepSkills SkillsOfCell(const Sheet& sheet, std::size_t cell, const Working& working) {
    StepSkills skills;
    const int column = sheet.Cells()[cell].column;
    if (!sheet.IsSum(sheet.Cells()[cell].line)) {
        if (working.multiplies) {
            Add(skills, MultiplyingSkill(working.terms[0], working.terms[1]));
        }
        if (working.carryIn > 0) {
            Add(skills, Skill::CarryAfterMultiplying);
        }
        return skills;
    }
    if (working.carryIn > 0) {
        Add(skills, Skill::CarryInSum);
    }
    if (working.terms.size() + (working.carryIn > 0 ? 1U : 0U) >= 3) {
        Add(skills, Skill::ColumnOfThree);
    }
    constexpr std::array<std::pair<int, Skill>, 2> Shifts{
        {{2, Skill::SecondLineShift}, {3, Skill::ThirdLineShift}}};
    for (const auto& [line, skill] : Shifts) {
        if (line <= sheet.WorkingLines()) {
            const Line& shifted = sheet.LineOf(line);
            if (column >= shifted.shift &&
                column < shifted.shift + static_cast<int>(shifted.digits.size())) {
                Add(skills, skill);
            }
        }
    }
    return skills;
}

bool UsesSkill(const Sheet& sheet, Skill skill) {
    for (std::size_t step = FirstStep; step <= sheet.StepCount(); ++step) {
        if (SkillsOfStep(sheet, step).Has(skill)) {
            return true;
        }
    }
    return false;
}

}  // namespace tutor
