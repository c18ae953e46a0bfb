#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tutor/Sheet.h"
#include "tutor/Skills.h"

namespace tutor {

// A mistake that a child makes again and again, as a rule: given any step of
// any sheet, the digit the child who has it writes there. Unlike a mistake
// kind (tutor/Hints.h), which tests one entry, a bug is a claim about the
// learner, and is believed only from many answers (tutor/LearnerModel.h).
enum class BugKind : std::uint8_t {
    ForgetsCarryMultiplying,  // t × m, the carry left out
    ForgetsCarryInSum,        // the column added, the carry left out
    CarryBeforeMultiplying,   // (t + c) × m
    WritesTens,               // the tens of the working (the carry out) for its ones
    LineNotShifted,           // the lines added as if each stood under the first
    AddsNotMultiplies,        // t + m + c where the line multiplies
    ZeroTimesNIsN,            // 0 × m taken as m
    FactWrong,                // one times-table fact always wrong, as 7 × 8 = 54
};

inline constexpr std::array<BugKind, 7> GeneralBugs{
    BugKind::ForgetsCarryMultiplying, BugKind::ForgetsCarryInSum,
    BugKind::CarryBeforeMultiplying,  BugKind::WritesTens,
    BugKind::LineNotShifted,          BugKind::AddsNotMultiplies,
    BugKind::ZeroTimesNIsN,
};

constexpr std::size_t IndexOf(BugKind kind) {
    return static_cast<std::size_t>(kind);
}

// One bug of the library: its kind and, for a wrong fact, which fact and the
// ones digit the child gives its product.
struct Bug {
    BugKind kind = BugKind::ForgetsCarryMultiplying;
    Skill fact = Skill::FirstFact;
    int wrongUnits = 0;
    constexpr bool operator==(const Bug&) const = default;
};

// The digit the bug writes at the step, where it differs from the right one;
// none where the bug has nothing to say or would write the right digit.
[[nodiscard]] std::optional<int> BugDigit(const Bug& bug, const Sheet& sheet, std::size_t step);
// The same for a cell of the sheet whose working is already worked out.
[[nodiscard]] std::optional<int> BugDigit(const Bug& bug, const Sheet& sheet, std::size_t cell,
                                          const Working& working);

// A stable name of the bug's kind: "forgets-carry-multiplying", ...
[[nodiscard]] std::string_view KeyOf(BugKind kind);

// The skill the bug is a fault in: adding the carry, the shift, a fact;
// none for adding where the line multiplies, which is no one skill.
[[nodiscard]] std::optional<Skill> SkillOf(const Bug& bug);

}  // namespace tutor
