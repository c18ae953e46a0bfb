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
        //: A hint for choosing the next box: where the written method goes next.
        //: The first and second line are the two lines of working (partial
        //: products), the answer line the sum under them.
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
        //: A hint naming the box to choose by its line and its column.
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
            //: A hint: a striped ring now shows round the box to choose.
            return Translatable("Click the marked box.");
    }
}

Message Hints::ForDigit(const Working& working, std::uint8_t level) {
    VERIFY(level >= 1 && level <= LastHintLevel);
    if (level == LastHintLevel) {
        return DigitToWrite(working);
    }
    // By the kind of working: what to work out, then the working itself.
    static constexpr std::array<std::array<const char*, 2>, WorkingKinds> Words{{
        //: A hint: %1 is the multiplicand's digit above the box, %2 the
        //: multiplier's digit it is multiplied by. On message line 2, like
        //: every hint, with room for about 45 characters.
        {Translatable("Multiply %1 by %2."),
         //: A hint's working: %1 times %2 gives %3. Write the signs as the
         //: learner's school does.
         Translatable("%1 × %2 = %3")},
        //: A hint: %1 is the multiplicand's digit above the box, %2 the
        //: multiplier's digit, %3 the carry from the column to the right.
        {Translatable("Multiply %1 by %2, then add the carry %3."),
         //: A hint's working: %1 times %2 gives %3; the carry %4 added gives %5.
         Translatable("%1 × %2 = %3, %3 + %4 = %5")},
        //: A hint for the answer line: %1 is the only digit in the column, and
        //: nothing is carried into it.
        {Translatable("Only %1 is in this column. Bring it down."),
         //: A hint's working: the digit %1 is written under the line as it is.
         Translatable("Nothing to add, %1 comes down.")},
        //: A hint for the answer line: %1 is the only digit in the column, %2
        //: the carry from the column to the right.
        {Translatable("Add the carry %2 to %1."),
         //: A hint's working: %1 and %2 added give %3.
         Translatable("%1 + %2 = %3")},
        //: A hint for the answer line: %1 and %2 are the column's digits, top first.
        {Translatable("Add %1 and %2."), Translatable("%1 + %2 = %3")},
        //: A hint for the answer line: %1 and %2 are the column's digits, top
        //: first, %3 the carry from the column to the right.
        {Translatable("Add %1, %2 and the carry %3."),
         //: A hint's working: %1, %2 and the carry %3 added give %4.
         Translatable("%1 + %2 + %3 = %4")},
    }};
    const bool whatToWorkOut = level == 1;
    return {Words[KindOf(working)][whatToWorkOut ? 0 : 1], NumbersOf(working, whatToWorkOut)};
}

// Multiplying, with or without a carry; adding one digit or two, with or
// without a carry.
std::size_t Hints::KindOf(const Working& working) {
    const bool carried = working.carryIn > 0;
    if (working.multiplies) {
        return carried ? 1 : 0;
    }
    const std::size_t adding = working.terms.size() == 1 ? 2 : 4;
    return adding + (carried ? 1 : 0);
}

// The terms and the carry; the working also shows the product before the
// carry is added, and what it all comes to, unless a lone digit comes down.
std::vector<int> Hints::NumbersOf(const Working& working, bool whatToWorkOut) {
    const bool carried = working.carryIn > 0;
    std::vector<int> numbers = working.terms;
    if (!whatToWorkOut && working.multiplies && carried) {
        numbers.push_back(working.terms[0] * working.terms[1]);
    }
    if (carried) {
        numbers.push_back(working.carryIn);
    }
    const bool comesDown = working.terms.size() == 1 && !carried;
    if (!whatToWorkOut && !comesDown) {
        numbers.push_back(working.Value());
    }
    return numbers;
}

Message Hints::DigitToWrite(const Working& working) {
    if (working.CarryOut() > 0) {
        //: A hint: %1 is the digit to write in the box, %2 the digit to carry
        //: to the next column.
        return {Translatable("Write %1 and carry %2."), {working.Digit(), working.CarryOut()}};
    }
    //: A hint: %1 is the digit to write in the box.
    return {Translatable("Write %1."), {working.Digit()}};
}

std::optional<Message> Hints::MistakeIn(const TutorState& state, std::uint8_t step,
                                        std::string_view text) {
    const Working working = WorkingOf(state, step);
    const int value = working.Value();
    if (text.size() > 1) {
        if (value >= 10 && text == std::to_string(value)) {
            //: A mistake named: the learner wrote the whole number %1 (two digits)
            //: in one box; %2 is its tens digit, to carry.
            return Message{Translatable("%1 is too big for one box. Carry the %2."),
                           {value, working.CarryOut()}};
        }
        //: A mistake named: the box holds more than one character. Ctrl+A
        //: selects all of it, so that the digit typed replaces it; use the
        //: name the learner's keyboard gives the key.
        return Message{Translatable("One digit only. Press Ctrl+A, then type it.")};
    }
    const std::optional<int> typed = SingleDigit(text);
    if (!typed || *typed == working.Digit()) {
        return std::nullopt;
    }
    if (working.carryIn > 0 && UnitsAre(value - working.carryIn, *typed)) {
        //: A mistake named: %1 is the carry the learner did not add.
        return Message{Translatable("You forgot to add the carry %1."), {working.carryIn}};
    }
    if (working.CarryOut() > 0 && *typed == working.CarryOut()) {
        //: A mistake named: the learner wrote %1, the digit to carry, where the
        //: units digit belongs.
        return Message{Translatable("%1 is the carry. The box takes the units."),
                       {working.CarryOut()}};
    }
    if (!working.multiplies) {
        // The second line added as if it stood under the first, not one column left.
        const StepEntry& entry = StepEntryOf(step);
        if (entry.position >= 2 &&
            UnitsAre(state.Partial1Digits[entry.position - 1] +
                         state.Partial2Digits[entry.position - 1] + working.carryIn,
                     *typed)) {
            //: A mistake named: the learner added the second line of working as
            //: if it stood straight under the first.
            return Message{Translatable("The second line is one column to the left.")};
        }
        return std::nullopt;
    }
    const int top = working.terms[0];
    const int by = working.terms[1];
    if (UnitsAre(top + by + working.carryIn, *typed)) {
        //: A mistake named: the learner added the digits %1 and %2 where the
        //: line of working multiplies them.
        return Message{Translatable("This line multiplies. %1 × %2, not %1 + %2."), {top, by}};
    }
    for (std::size_t position = 1; position <= 3; ++position) {
        const int other = state.Digits[position];
        if (other != top && UnitsAre(other * by + working.carryIn, *typed)) {
            //: A mistake named: the learner multiplied the top digit of another
            //: column; %1 is the one above this box.
            return Message{Translatable("Use the top digit of this column, %1."), {top}};
        }
    }
    for (const int slip : {top * (by - 1), top * (by + 1), (top - 1) * by, (top + 1) * by}) {
        if (UnitsAre(slip + working.carryIn, *typed)) {
            //: A mistake named: the learner's digit is a neighbour of %1 × %2 in
            //: the times table.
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
