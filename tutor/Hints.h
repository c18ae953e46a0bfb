#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tutor/Ladder.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"
#include "tutor/TutorState.h"

namespace tutor {

inline constexpr std::uint8_t NoHint = 0;
inline constexpr std::uint8_t LastHintLevel = 3;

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
    // Level 1: what to work out; 2: the working as numbers; 3: the digit to
    // write, and the one to carry.
    [[nodiscard]] static Message ForDigit(const Working& working, std::uint8_t level);

    // The known mistake that the text in the box of the step shows, if any.
    [[nodiscard]] static std::optional<Message> MistakeIn(const TutorState& state,
                                                          std::uint8_t step, std::string_view text);

    // What a screen reader calls an answer cell: its line and column, in the
    // words of the box hints.
    [[nodiscard]] static Message CellName(const Sheet& sheet, std::size_t cell);
    // The same for a digit of the factors, the multiplicand's first, each
    // most significant first.
    [[nodiscard]] static Message FactorCellName(const Sheet& sheet, std::size_t digit);
    // The rung of the ladder, with its shape and carries.
    [[nodiscard]] static Message LevelOf(int rung, int rungs, const Rung& shape);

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
    [[nodiscard]] static std::vector<int> NumbersOf(const Working& working, bool whatToWorkOut);
    [[nodiscard]] static Message DigitToWrite(const Working& working);
};

}  // namespace tutor
