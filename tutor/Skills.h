#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tutor/Sheet.h"

namespace tutor {

// What the written method asks a learner to know, one skill at a time: the
// times-table facts (a × b for 2..9, either order one fact), the rules for
// 0 × n and 1 × n, adding the carry after multiplying, carrying in the sum,
// the shift of the second and of the third line, and adding a column of
// three or more digits (the carry counted). The facts follow the named
// skills: FirstFact is 2 × 2, then 2 × 3 .. 2 × 9, 3 × 3 .. and last 9 × 9.
enum class Skill : std::uint8_t {
    ZeroRule,
    OneRule,
    CarryAfterMultiplying,
    CarryInSum,
    SecondLineShift,
    ThirdLineShift,
    ColumnOfThree,
    FirstFact,
};

inline constexpr std::size_t NamedSkills = static_cast<std::size_t>(Skill::FirstFact);
inline constexpr std::size_t FactCount = 36;
inline constexpr std::size_t SkillCount = NamedSkills + FactCount;

constexpr std::size_t IndexOf(Skill skill) {
    return static_cast<std::size_t>(skill);
}
constexpr Skill SkillAt(std::size_t index) {
    return static_cast<Skill>(index);
}

// A times-table fact by its two factors, the smaller first.
struct Fact {
    int low = 0;
    int high = 0;
    constexpr bool operator==(const Fact&) const = default;
};

// The fact a × b (in either order), both 2..9.
[[nodiscard]] Skill FactSkill(int a, int b);
[[nodiscard]] std::optional<Fact> FactOf(Skill skill);
[[nodiscard]] constexpr bool IsFact(Skill skill) {
    return IndexOf(skill) >= NamedSkills && IndexOf(skill) < SkillCount;
}
// Whether the skill is a fact of multiplying: a times-table fact or a rule.
[[nodiscard]] constexpr bool IsMultiplyingFact(Skill skill) {
    return IsFact(skill) || skill == Skill::ZeroRule || skill == Skill::OneRule;
}
// A stable name for the skill: "7x8", "carry-after-multiplying", ...
[[nodiscard]] std::string_view KeyOf(Skill skill);

// The skill of multiplying one digit by another: a fact or one of the rules.
[[nodiscard]] Skill MultiplyingSkill(int top, int by);

// The skills one step of a sheet asks for, at most five.
struct StepSkills {
    std::array<Skill, 5> skills{};
    std::size_t count = 0;

    [[nodiscard]] const Skill* begin() const { return skills.data(); }
    [[nodiscard]] const Skill* end() const { return skills.data() + count; }
    [[nodiscard]] bool Has(Skill skill) const;
};

// A step that multiplies asks for its fact (or rule) and, with a carry in,
// for adding it; a leftmost cell that holds the carry alone, for carrying.
// A step of the sum asks for carrying in it when a carry comes in, for a
// column of three when three or more digits (the carry counted) are added,
// and for the shift of each later line that stands in its column.
[[nodiscard]] StepSkills SkillsOfStep(const Sheet& sheet, std::size_t step);
// The same for a cell whose working is already worked out.
[[nodiscard]] StepSkills SkillsOfCell(const Sheet& sheet, std::size_t cell, const Working& working);

// Whether some step of the sheet asks for the skill.
[[nodiscard]] bool UsesSkill(const Sheet& sheet, Skill skill);

}  // namespace tutor
