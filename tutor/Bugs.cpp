/*
 * Works out the digit a learner with a given bug would write in a cell of a sheet. Written applies
 * the bug's rule to the cell's terms and carry, and BugDigit drops the result where it matches the
 * right digit, so a digit that comes back always tells the bug from correct work. The step
 * overload only looks up the cell and its working for the other one. KeyOf and SkillOf tie each
 * kind to a stable name and to the skill it falls under.
 */
#include "tutor/Bugs.h"

#include <numeric>

#include "tutor/Verify.h"

namespace tutor {

namespace {

int PowerOfTen(int exponent) {
    int power = 1;
    for (int count = 0; count < exponent; ++count) {
        power *= 10;
    }
    return power;
}

// The column's digit of the lines of working added, each written straight
// under the first.
int UnshiftedSumDigit(const Sheet& sheet, int column) {
    // Lines of value 46 and 23 add to 69, so column 0 gives 9 and column 1 gives 6; a column past
    // the total gives 0.
    int total = 0;
    for (int line = 1; line <= sheet.WorkingLines(); ++line) {
        total += sheet.LineOf(line).value;
    }
    return total / PowerOfTen(column) % 10;
}

// What the bug writes, right or wrong; none where it does not apply.
std::optional<int> Written(const Bug& bug, const Sheet& sheet, std::size_t cell,
                           const Working& working) {
    const int carry = working.carryIn;
    // A cell may multiply nothing and still lie outside the sum; there no bug applies, which is
    // why each case also asks for the sum.
    if (!working.multiplies) {
        const bool sum = sheet.IsSum(sheet.Cells()[cell].line);
        const int added = std::accumulate(working.terms.begin(), working.terms.end(), 0);
        switch (bug.kind) {
            case BugKind::ForgetsCarryInSum:
                // Terms 8 and 7 with a carry of 1 give 5 instead of 6. A column holding nothing
                // but the carry has no terms to add, so the bug says nothing.
                return sum && carry > 0 && !working.terms.empty() ? std::optional(added % 10)
                                                                  : std::nullopt;
            case BugKind::WritesTens:
                return sum && working.CarryOut() > 0 ? std::optional(working.CarryOut())
                                                     : std::nullopt;
            case BugKind::LineNotShifted:
                return sum ? std::optional(UnshiftedSumDigit(sheet, sheet.Cells()[cell].column))
                           : std::nullopt;
            default:
                return std::nullopt;
        }
    }
    const int top = working.terms[0];
    const int by = working.terms[1];
    // With top 4, by 3 and carry 2 the right digit is 4, from 14; forgetting the carry gives 2,
    // adding it first gives 8, writing the tens gives 1 and adding throughout gives 9.
    switch (bug.kind) {
        case BugKind::ForgetsCarryMultiplying:
            return carry > 0 ? std::optional(top * by % 10) : std::nullopt;
        case BugKind::CarryBeforeMultiplying:
            return carry > 0 ? std::optional((top + carry) * by % 10) : std::nullopt;
        case BugKind::WritesTens:
            return working.CarryOut() > 0 ? std::optional(working.CarryOut()) : std::nullopt;
        case BugKind::AddsNotMultiplies:
            return (top + by + carry) % 10;
        case BugKind::ZeroTimesNIsN:
            return top == 0 ? std::optional((by + carry) % 10) : std::nullopt;
        case BugKind::FactWrong:
            // The carry is still added to the wrong ones digit: 7 × 8 taken as 54 with a carry of
            // 3 gives 7, where 59 gives 9.
            return MultiplyingSkill(top, by) == bug.fact
                       ? std::optional((bug.wrongUnits + carry) % 10)
                       : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> BugDigit(const Bug& bug, const Sheet& sheet, std::size_t step) {
    const std::size_t cell = sheet.CellOfStep(step);
    return BugDigit(bug, sheet, cell, sheet.WorkingOf(cell));
}

std::optional<int> BugDigit(const Bug& bug, const Sheet& sheet, std::size_t cell,
                            const Working& working) {
    const std::optional<int> written = Written(bug, sheet, cell, working);
    // A bug can land on the right digit: (4 + 2) × 1 equals 4 × 1 + 2, so such a cell is no
    // evidence either way.
    if (!written || *written == working.Digit()) {
        return std::nullopt;
    }
    return written;
}

std::string_view KeyOf(BugKind kind) {
    // The keys stand in the order of BugKind, which indexes them; a new kind needs its key at the
    // same place.
    static constexpr std::array<std::string_view, 8> Keys{
        "forgets-carry-multiplying", "forgets-carry-in-sum",
        "carry-before-multiplying",  "writes-tens",
        "line-not-shifted",          "adds-not-multiplies",
        "zero-times-n-is-n",         "fact-wrong",
    };
    VERIFY(IndexOf(kind) < Keys.size());
    return Keys[IndexOf(kind)];
}

std::optional<Skill> SkillOf(const Bug& bug) {
    switch (bug.kind) {
        case BugKind::ForgetsCarryMultiplying:
        case BugKind::CarryBeforeMultiplying:
        case BugKind::WritesTens:
            return Skill::CarryAfterMultiplying;
        case BugKind::ForgetsCarryInSum:
            return Skill::CarryInSum;
        case BugKind::LineNotShifted:
            return Skill::SecondLineShift;
        case BugKind::ZeroTimesNIsN:
            return Skill::ZeroRule;
        case BugKind::FactWrong:
            return bug.fact;
        case BugKind::AddsNotMultiplies:
            break;
    }
    return std::nullopt;
}

}  // namespace tutor
