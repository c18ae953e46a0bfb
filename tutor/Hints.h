#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tutor/CarryDigits.h"
#include "tutor/Ladder.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"
#include "tutor/TutorState.h"

namespace tutor {

inline constexpr std::uint8_t NoHint = 0;
inline constexpr std::uint8_t LastHintLevel = 3;

// The kinds of mistake the tutor can name. Each is a test of the entry;
// their keys are stable, for the record.
enum class MistakeKind : std::uint8_t {
    WholeNumber,             // the whole product or sum written in one box
    NotOneDigit,             // more than one character, not the whole number
    ForgotCarry,             // the working without the carry
    WroteCarry,              // the digit to carry written for the ones
    AddedNotMultiplied,      // the two digits added where the step multiplies
    OtherTopDigit,           // a digit of the multiplicand from another place
    TimesTable,              // a neighbour in the times table
    OtherMultiplierDigit,    // the multiplier's digit of another line
    CarryBeforeMultiplying,  // (t + c) x m
    AddedWithCarry,          // t + m + c where the step multiplies
    SecondLineShift,         // a line added as if it stood under the first
};
// How many kinds there are; SecondLineShift stays the last.
inline constexpr std::size_t MistakeKindCount =
    static_cast<std::size_t>(MistakeKind::SecondLineShift) + 1;

// What the tests of the kinds look at: the step's working, the factors'
// digits and, in a sum, the column's digits had no line been shifted. It is
// filled in one place from the exercise, so that any shape of sheet can
// fill it.
struct MistakeContext {
    Working working;
    std::vector<int> multiplicandDigits;  // most significant first
    std::vector<int> multiplierDigits;    // most significant first
    // Adding: the digits that would stand in this column had every line
    // been written straight under the first one.
    std::vector<int> unshiftedColumn;
    // The carry the step adds is written small on the sheet, over its box.
    bool carryWritten = false;
    // Adding: this column's digit of the lines of working added right, each
    // written straight under the first; none where that is the right digit.
    std::optional<int> unshiftedSumDigit;
};

// What a wrong entry shows: the one kind of mistake that explains it, named;
// or, where several kinds explain it, none, and the first level of the hint
// told at once after "Not N.".
struct Diagnosis {
    std::optional<MistakeKind> kind;
    Message message;

    // The kind's key, or "unclear" when several fit.
    [[nodiscard]] std::string_view Key() const;
};

// What the learner is told when stuck: three levels for choosing a box and
// three for its digit, and the name of a known mistake. Each is worked out
// from the exercise and the step alone, and from what the box holds; it
// decides nothing about the score and shows nothing itself.
class Hints {
    TRANSLATION_CONTEXT(Tutor)

public:
    // The working of a step of the exercise in the state.
    [[nodiscard]] static Working WorkingOf(const TutorState& state, std::uint8_t step);

    // Level 1: where the written method goes next; 2: which box it is, by
    // its line and column; 3: the box is marked.
    [[nodiscard]] static Message ForBox(const Sheet& sheet, std::uint8_t step, std::uint8_t level);
    // Level 1: what to work out, and where the carry to add is written if
    // it is; 2: the working as numbers; 3: the digit to write, and the one
    // to carry.
    [[nodiscard]] static Message ForDigit(const Working& working, std::uint8_t level,
                                          bool carryWritten = false);
    // Whether the carry that a step of the exercise in the state adds is
    // written on the sheet.
    [[nodiscard]] static bool CarryWritten(const TutorState& state, std::uint8_t step);

    // What the kinds of mistake are tested against, for a step of the sheet.
    [[nodiscard]] static MistakeContext ContextOf(const TutorState& state, std::uint8_t step);
    // What the text in the box shows, if it is wrong and any kind fits it.
    [[nodiscard]] static std::optional<Diagnosis> Diagnose(const MistakeContext& context,
                                                           std::string_view text);
    // The mistake named for the text in the box of the step, if one kind alone fits.
    [[nodiscard]] static std::optional<Message> MistakeIn(const TutorState& state,
                                                          std::uint8_t step, std::string_view text);
    [[nodiscard]] static std::string_view KeyOf(MistakeKind kind);

    // What a screen reader calls an answer cell: its line and column, in the
    // words of the box hints.
    [[nodiscard]] static Message CellName(const Sheet& sheet, std::size_t cell);
    // The same for a digit of the factors, the multiplicand's first, each
    // most significant first.
    [[nodiscard]] static Message FactorCellName(const Sheet& sheet, std::size_t digit);
    // What a screen reader calls a carry written on the sheet: its digit,
    // and where it stands, by the line and column of the cell that takes it.
    [[nodiscard]] static Message CarryName(const Sheet& sheet, Cell cell, CarrySide side,
                                           int digit);
    // Told once, as fading takes the carries away.
    [[nodiscard]] static Message CarriesGone();
    // The rung of the ladder and what it poses, in a child's words.
    [[nodiscard]] static Message LevelOf(int rung, int rungs, const Rung& shape);
    // A factor by its count of digits, 1 to 4, as the level line names it: "2-digit".
    [[nodiscard]] static const char* DigitsWord(int digits);
    // The clean exercises in a row towards the next rung, of those needed;
    // on the top rung, that it is the top and the run goes on.
    [[nodiscard]] static Message RunOf(int clean, int needed, int rung, int rungs);
    // Told once as the learner climbs to a rung: what it poses from now on.
    [[nodiscard]] static Message ClimbedTo(int rung, const Rung& shape);

    // What the act that completes a step earns after the levels it has shown.
    [[nodiscard]] static std::uint8_t PointsAfter(std::uint8_t level);

private:
    static constexpr std::size_t WorkingKinds = 9;
    [[nodiscard]] static Message WhereNext(const Sheet& sheet, std::uint8_t step);
    [[nodiscard]] static std::size_t LinePlace(const Sheet& sheet, int line);
    [[nodiscard]] static const char* LineName(const Sheet& sheet, int line, bool capitalised);
    [[nodiscard]] static const char* ColumnName(int column);
    [[nodiscard]] static const char* UnderColumn(int column);
    [[nodiscard]] static std::size_t KindOf(const Working& working);
    [[nodiscard]] static const std::array<const char*, 3>& WordsOf(const Working& working);
    [[nodiscard]] static const char* WhatToWorkOutWithCarryWritten(const Working& working);
    [[nodiscard]] static std::vector<int> NumbersOf(const Working& working, bool whatToWorkOut);
    [[nodiscard]] static Message DigitToWrite(const Working& working);
    [[nodiscard]] static Message NotAndFirstLevel(const Working& working, int typed);
};

}  // namespace tutor
