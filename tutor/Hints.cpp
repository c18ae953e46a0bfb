#include "tutor/Hints.h"

#include <array>
#include <numeric>
#include <string>

#include "tutor/StepTable.h"
#include "tutor/Verify.h"

namespace tutor {

namespace {

constexpr std::uint8_t FullPoints = 4;
constexpr std::uint8_t PointsAfterFirstLevels = 2;

// The carry into the multiplicand's digit at a position (1 = hundreds) when
// the line multiplies by the digit: the units start with none.
int CarryIntoDigit(const TutorState& state, int multiplierDigit, std::size_t position) {
    if (position == 3) {
        return 0;
    }
    const int below = state.Digits[position + 1] * multiplierDigit;
    return (below + CarryIntoDigit(state, multiplierDigit, position + 1)) / 10;
}

// The digits in the product's column at a position (1 = thousands): the first
// line's digit one place to the right, the second line's digit at the same
// place, since the second line stands one column to the left.
std::vector<int> ColumnTerms(const TutorState& state, std::size_t position) {
    std::vector<int> terms;
    if (position >= 2) {
        terms.push_back(state.Partial1Digits[position - 1]);
    }
    if (position <= 3) {
        terms.push_back(state.Partial2Digits[position]);
    }
    return terms;
}

int CarryIntoColumn(const TutorState& state, std::size_t position) {
    if (position == 4) {
        return 0;
    }
    const std::vector<int> terms = ColumnTerms(state, position + 1);
    return (std::accumulate(terms.begin(), terms.end(), 0) + CarryIntoColumn(state, position + 1)) /
           10;
}

std::optional<int> SingleDigit(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        return std::nullopt;
    }
    return text[0] - '0';
}

bool UnitsAre(int value, int digit) {
    return value >= 0 && value % 10 == digit;
}

}  // namespace

int Working::Value() const {
    if (multiplies) {
        return terms[0] * terms[1] + carryIn;
    }
    return std::accumulate(terms.begin(), terms.end(), 0) + carryIn;
}

Working Hints::WorkingOf(const TutorState& state, std::uint8_t step) {
    const StepEntry& entry = StepEntryOf(step);
    if (entry.result == Result::Product) {
        return {false, ColumnTerms(state, entry.position), CarryIntoColumn(state, entry.position)};
    }
    const int multiplierDigit =
        entry.result == Result::Partial1 ? state.Digits[5] : state.Digits[4];
    return {true,
            {state.Digits[entry.position], multiplierDigit},
            CarryIntoDigit(state, multiplierDigit, entry.position)};
}

Message Hints::ForBox(std::uint8_t step, std::uint8_t level) {
    VERIFY(level >= 1 && level <= LastHintLevel);
    constexpr const char* FirstLineGoesOn = Translatable("Go on left along the first line.");
    constexpr const char* SecondLineGoesOn = Translatable("Go on left along the second line.");
    constexpr const char* AnswerGoesOn = Translatable("Go on left along the answer line.");
    static constexpr std::array<const char*, StepCount> WhereNext{
        Translatable("The first line starts under the units."),
        FirstLineGoesOn,
        FirstLineGoesOn,
        Translatable("The second line starts under the tens."),
        SecondLineGoesOn,
        SecondLineGoesOn,
        Translatable("Now add. The answer starts under the units."),
        AnswerGoesOn,
        AnswerGoesOn,
        AnswerGoesOn,
    };
    static constexpr std::array<const char*, StepCount> WhichBox{
        Translatable("First line, units column."),
        Translatable("First line, tens column."),
        Translatable("First line, hundreds column."),
        Translatable("Second line, tens column."),
        Translatable("Second line, hundreds column."),
        Translatable("Second line, thousands column."),
        Translatable("Answer line, units column."),
        Translatable("Answer line, tens column."),
        Translatable("Answer line, hundreds column."),
        Translatable("Answer line, thousands column."),
    };
    VERIFY(step >= FirstStep && step <= StepCount);
    switch (level) {
        case 1:
            return WhereNext[step - FirstStep];
        case 2:
            return WhichBox[step - FirstStep];
        default:
            return Translatable("Click the marked box.");
    }
}

Message Hints::ForDigit(const Working& working, std::uint8_t level) {
    VERIFY(level >= 1 && level <= LastHintLevel);
    const int value = working.Value();
    const int first = working.terms.front();
    const int second = working.terms.back();
    const bool carried = working.carryIn > 0;
    const bool oneTerm = working.terms.size() == 1;
    if (level == LastHintLevel) {
        if (working.CarryOut() > 0) {
            return {Translatable("Write %1 and carry %2."), {working.Digit(), working.CarryOut()}};
        }
        return {Translatable("Write %1."), {working.Digit()}};
    }
    const bool whatToDo = level == 1;
    if (working.multiplies) {
        const int product = first * second;
        if (!carried) {
            return whatToDo ? Message{Translatable("Multiply %1 by %2."), {first, second}}
                            : Message{Translatable("%1 × %2 = %3"), {first, second, product}};
        }
        return whatToDo ? Message{Translatable("Multiply %1 by %2, then add the carry %3."),
                                  {first, second, working.carryIn}}
                        : Message{Translatable("%1 × %2 = %3, %3 + %4 = %5"),
                                  {first, second, product, working.carryIn, value}};
    }
    if (oneTerm && !carried) {
        return whatToDo
                   ? Message{Translatable("Only %1 is in this column. Bring it down."), {first}}
                   : Message{Translatable("Nothing to add, %1 comes down."), {first}};
    }
    if (oneTerm) {
        return whatToDo ? Message{Translatable("Add the carry %2 to %1."), {first, working.carryIn}}
                        : Message{Translatable("%1 + %2 = %3"), {first, working.carryIn, value}};
    }
    if (!carried) {
        return whatToDo ? Message{Translatable("Add %1 and %2."), {first, second}}
                        : Message{Translatable("%1 + %2 = %3"), {first, second, value}};
    }
    return whatToDo ? Message{Translatable("Add %1, %2 and the carry %3."),
                              {first, second, working.carryIn}}
                    : Message{Translatable("%1 + %2 + %3 = %4"),
                              {first, second, working.carryIn, value}};
}

std::optional<Message> Hints::MistakeIn(const TutorState& state, std::uint8_t step,
                                        std::string_view text) {
    const Working working = WorkingOf(state, step);
    const int value = working.Value();
    if (text.size() > 1) {
        if (value >= 10 && text == std::to_string(value)) {
            return Message{Translatable("%1 is too big for one box. Carry the %2."),
                           {value, working.CarryOut()}};
        }
        return Message{Translatable("One digit only. Press Ctrl+A, then type it.")};
    }
    const std::optional<int> typed = SingleDigit(text);
    if (!typed || *typed == working.Digit()) {
        return std::nullopt;
    }
    if (working.carryIn > 0 && UnitsAre(value - working.carryIn, *typed)) {
        return Message{Translatable("You forgot to add the carry %1."), {working.carryIn}};
    }
    if (working.CarryOut() > 0 && *typed == working.CarryOut()) {
        return Message{Translatable("%1 is the carry. The box takes the units."),
                       {working.CarryOut()}};
    }
    if (!working.multiplies) {
        // The second line added as if it stood under the first, not one column left.
        const StepEntry& entry = StepEntryOf(step);
        if (entry.position >= 2 && entry.position <= 3 &&
            UnitsAre(state.Partial1Digits[entry.position - 1] +
                         state.Partial2Digits[entry.position - 1] + working.carryIn,
                     *typed)) {
            return Message{Translatable("The second line is one column to the left.")};
        }
        return std::nullopt;
    }
    const int top = working.terms[0];
    const int by = working.terms[1];
    if (UnitsAre(top + by + working.carryIn, *typed)) {
        return Message{Translatable("This line multiplies. %1 × %2, not %1 + %2."), {top, by}};
    }
    for (std::size_t position = 1; position <= 3; ++position) {
        const int other = state.Digits[position];
        if (other != top && UnitsAre(other * by + working.carryIn, *typed)) {
            return Message{Translatable("Use the top digit of this column, %1."), {top}};
        }
    }
    for (const int slip : {top * (by - 1), top * (by + 1), (top - 1) * by, (top + 1) * by}) {
        if (UnitsAre(slip + working.carryIn, *typed)) {
            return Message{Translatable("Check %1 × %2 in the times table."), {top, by}};
        }
    }
    return std::nullopt;
}

std::uint8_t Hints::PointsAfter(std::uint8_t level) {
    if (level == NoHint) {
        return FullPoints;
    }
    return level < LastHintLevel ? PointsAfterFirstLevels : 0;
}

}  // namespace tutor
