#include "tutor/Hints.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>
#include <utility>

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

bool UnitsAre(int value, int digit) {
    return value >= 0 && value % 10 == digit;
}

// The products next to top x by in the times table.
std::array<int, 4> Neighbours(int top, int by) {
    return {top * (by - 1), top * (by + 1), (top - 1) * by, (top + 1) * by};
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
        Translatable("The first line starts under the ones."),
        FirstLineGoesOn,
        FirstLineGoesOn,
        Translatable("The second line starts under the tens."),
        SecondLineGoesOn,
        SecondLineGoesOn,
        Translatable("Now add. The answer starts under the ones."),
        AnswerGoesOn,
        AnswerGoesOn,
        AnswerGoesOn,
    };
    static constexpr std::array<const char*, StepCount> WhichBox{
        //: A hint naming the box to choose by its line and its column.
        Translatable("First line, ones column."),
        Translatable("First line, tens column."),
        Translatable("First line, hundreds column."),
        Translatable("Second line, tens column."),
        Translatable("Second line, hundreds column."),
        Translatable("Second line, thousands column."),
        Translatable("Answer line, ones column."),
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
    const bool whatToWorkOut = level == 1;
    return {WordsOf(working)[whatToWorkOut ? 0 : 1], NumbersOf(working, whatToWorkOut)};
}

// By the kind of working: what to work out, the working itself, and what to
// work out after an entry that more than one mistake explains.
const std::array<const char*, 3>& Hints::WordsOf(const Working& working) {
    static constexpr std::array<std::array<const char*, 3>, WorkingKinds> Words{{
        //: A hint: %1 is the multiplicand's digit above the box, %2 the
        //: multiplier's digit it is multiplied by. On message line 2, like
        //: every hint, with room for about 45 characters.
        {Translatable("Multiply %1 by %2."),
         //: A hint's working: %1 times %2 gives %3. Write the signs as the
         //: learner's school does.
         Translatable("%1 × %2 = %3"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2 is the multiplicand's digit, %3 the multiplier's.
         Translatable("Not %1. Multiply %2 by %3.")},
        //: A hint: %1 is the multiplicand's digit above the box, %2 the
        //: multiplier's digit, %3 the carry from the column to the right.
        {Translatable("Multiply %1 by %2, then add the carry %3."),
         //: A hint's working: %1 times %2 gives %3; the carry %4 added gives %5.
         Translatable("%1 × %2 = %3, %3 + %4 = %5"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2 is the multiplicand's digit, %3 the multiplier's, %4
         //: the carry from the column to the right.
         Translatable("Not %1. Multiply %2 by %3, then add the carry %4.")},
        //: A hint for the answer line: %1 is the only digit in the column, and
        //: nothing is carried into it.
        {Translatable("Only %1 is in this column. Bring it down."),
         //: A hint's working: the digit %1 is written under the line as it is.
         Translatable("Nothing to add, %1 comes down."),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2 is the only digit in the column, and nothing is carried.
         Translatable("Not %1. Only %2 is in this column. Bring it down.")},
        //: A hint for the answer line: %1 is the only digit in the column, %2
        //: the carry from the column to the right.
        {Translatable("Add the carry %2 to %1."),
         //: A hint's working: %1 and %2 added give %3.
         Translatable("%1 + %2 = %3"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2 is the only digit in the column, %3 the carry.
         Translatable("Not %1. Add the carry %3 to %2.")},
        //: A hint for the answer line: %1 and %2 are the column's digits, top first.
        {Translatable("Add %1 and %2."), Translatable("%1 + %2 = %3"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2 and %3 are the column's digits, top first.
         Translatable("Not %1. Add %2 and %3.")},
        //: A hint for the answer line: %1 and %2 are the column's digits, top
        //: first, %3 the carry from the column to the right.
        {Translatable("Add %1, %2 and the carry %3."),
         //: A hint's working: %1, %2 and the carry %3 added give %4.
         Translatable("%1 + %2 + %3 = %4"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2 and %3 are the column's digits, top first, %4 the carry.
         Translatable("Not %1. Add %2, %3 and the carry %4.")},
    }};
    return Words[KindOf(working)];
}

Message Hints::NotAndFirstLevel(const Working& working, int typed) {
    std::vector<int> numbers{typed};
    const std::vector<int> firstLevel = NumbersOf(working, true);
    numbers.insert(numbers.end(), firstLevel.begin(), firstLevel.end());
    return {WordsOf(working)[2], std::move(numbers)};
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

namespace {

// An entry as the kinds test it: its text, its length in characters and,
// if it is one decimal digit, that digit.
struct Entry {
    std::string_view text;
    std::size_t characters = 0;
    std::optional<int> digit;
};

// UTF-8: every byte but a continuation byte starts a character.
std::size_t CharactersIn(std::string_view text) {
    constexpr unsigned ContinuationMask = 0xC0;
    constexpr unsigned Continuation = 0x80;
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & ContinuationMask) != Continuation;
    }));
}

Entry EntryOf(std::string_view text) {
    Entry entry{text, CharactersIn(text), std::nullopt};
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        entry.digit = text[0] - '0';
    }
    return entry;
}

bool TypedIsUnitsOf(const Entry& entry, int value) {
    return entry.digit && UnitsAre(value, *entry.digit);
}

bool IsWholeNumber(const MistakeContext& context, const Entry& entry) {
    const int value = context.working.Value();
    return value >= 10 && entry.text == std::to_string(value);
}

// The multiplying step's digits: the multiplicand's, then the multiplier's.
int Top(const MistakeContext& context) {
    return context.working.terms[0];
}
int By(const MistakeContext& context) {
    return context.working.terms[1];
}

// The first digit of a row, other than the one used, whose working the
// typed digit's ones fit.
std::optional<int> OtherDigitFitting(const std::vector<int>& row, int used,
                                     const std::function<int(int)>& workingWith,
                                     const Entry& entry) {
    for (const int other : row) {
        if (other != used && TypedIsUnitsOf(entry, workingWith(other))) {
            return other;
        }
    }
    return std::nullopt;
}

std::optional<int> OtherTopDigitFitting(const MistakeContext& context, const Entry& entry) {
    const int carry = context.working.carryIn;
    return OtherDigitFitting(
        context.multiplicandDigits, Top(context),
        [&](int other) { return other * By(context) + carry; }, entry);
}

std::optional<int> OtherMultiplierDigitFitting(const MistakeContext& context, const Entry& entry) {
    const int carry = context.working.carryIn;
    return OtherDigitFitting(
        context.multiplierDigits, By(context),
        [&](int other) { return Top(context) * other + carry; }, entry);
}

bool IsTimesTableSlip(const MistakeContext& context, const Entry& entry) {
    const int top = Top(context);
    const int by = By(context);
    const int carry = context.working.carryIn;
    const std::array<int, 4> slips = Neighbours(top, by);
    return std::any_of(slips.begin(), slips.end(),
                       [&](int slip) { return TypedIsUnitsOf(entry, slip + carry); });
}

// A kind of mistake: its key, whether it fits the entry at a step, and what
// is said when it alone does. A kind fits only a wrong entry.
struct MistakeTest {
    MistakeKind kind;
    const char* key;
    bool (*fits)(const MistakeContext&, const Entry&);
    Message (*named)(const MistakeContext&, const Entry&);
};

// The table of the kinds, in a class of its own only so that the translation
// tools file its texts with the tutor's other texts.
class MistakeKinds {
    TRANSLATION_CONTEXT(Tutor)

public:
    static const std::array<MistakeTest, 11>& Table();
};

const std::array<MistakeTest, 11>& MistakeKinds::Table() {
    static const std::array<MistakeTest, 11> tests{{
        {MistakeKind::WholeNumber, "whole-number", IsWholeNumber,
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner wrote the whole number %1 (two digits)
             //: in one box; %2 is its tens digit, to carry.
             return Message{Translatable("%1 is too big for one box. Carry the %2."),
                            {context.working.Value(), context.working.CarryOut()}};
         }},
        {MistakeKind::NotOneDigit, "not-one-digit",
         [](const MistakeContext& context, const Entry& entry) {
             return entry.characters > 1 && !IsWholeNumber(context, entry);
         },
         [](const MistakeContext&, const Entry&) {
             //: A mistake named: the box holds more than one character. Emptying
             //: it (with the key that rubs out) and typing one digit needs no
             //: shortcut a child may not know.
             return Message{Translatable("One digit only. Empty the box, then type one digit.")};
         }},
        {MistakeKind::ForgotCarry, "forgot-carry",
         [](const MistakeContext& context, const Entry& entry) {
             const Working& working = context.working;
             return working.carryIn > 0 && TypedIsUnitsOf(entry, working.Value() - working.carryIn);
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: %1 is the carry the learner did not add.
             return Message{Translatable("You forgot to add the carry %1."),
                            {context.working.carryIn}};
         }},
        {MistakeKind::WroteCarry, "wrote-carry",
         [](const MistakeContext& context, const Entry& entry) {
             return context.working.CarryOut() > 0 && entry.digit == context.working.CarryOut();
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner wrote %1, the digit to carry; the box
             //: takes the ones digit of %2, what the working comes to.
             return Message{Translatable("%1 is the carry. Write the ones digit of %2 here."),
                            {context.working.CarryOut(), context.working.Value()}};
         }},
        {MistakeKind::AddedNotMultiplied, "added-not-multiplied",
         [](const MistakeContext& context, const Entry& entry) {
             return context.working.multiplies && TypedIsUnitsOf(entry, Top(context) + By(context));
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner added the digits %1 and %2 where the
             //: line of working multiplies them.
             return Message{Translatable("This line multiplies. %1 × %2, not %1 + %2."),
                            {Top(context), By(context)}};
         }},
        {MistakeKind::OtherTopDigit, "other-top-digit",
         [](const MistakeContext& context, const Entry& entry) {
             return context.working.multiplies && OtherTopDigitFitting(context, entry).has_value();
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner multiplied another digit of the top
             //: number (the multiplicand); %1 is the one this box takes.
             return Message{Translatable("Use the digit %1 of the top number."), {Top(context)}};
         }},
        {MistakeKind::TimesTable, "times-table",
         [](const MistakeContext& context, const Entry& entry) {
             return context.working.multiplies && IsTimesTableSlip(context, entry);
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner's digit is a neighbour of %1 × %2 in
             //: the times table.
             return Message{Translatable("Check %1 × %2 in the times table."),
                            {Top(context), By(context)}};
         }},
        {MistakeKind::OtherMultiplierDigit, "other-multiplier-digit",
         [](const MistakeContext& context, const Entry& entry) {
             return context.working.multiplies &&
                    OtherMultiplierDigitFitting(context, entry).has_value();
         },
         [](const MistakeContext& context, const Entry& entry) {
             //: A mistake named: the learner multiplied by %2, the multiplier's
             //: digit of another line, where this line multiplies by %1.
             return Message{Translatable("This line multiplies by %1, not by %2."),
                            {By(context), *OtherMultiplierDigitFitting(context, entry)}};
         }},
        {MistakeKind::CarryBeforeMultiplying, "carry-before-multiplying",
         [](const MistakeContext& context, const Entry& entry) {
             const int carry = context.working.carryIn;
             return context.working.multiplies && carry > 0 &&
                    TypedIsUnitsOf(entry, (Top(context) + carry) * By(context));
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner added the carry %3 to %1 before
             //: multiplying by %2.
             return Message{Translatable("First multiply %1 by %2, then add the carry %3."),
                            {Top(context), By(context), context.working.carryIn}};
         }},
        {MistakeKind::AddedWithCarry, "added-with-carry",
         [](const MistakeContext& context, const Entry& entry) {
             const int carry = context.working.carryIn;
             return context.working.multiplies && carry > 0 &&
                    TypedIsUnitsOf(entry, Top(context) + By(context) + carry);
         },
         [](const MistakeContext& context, const Entry&) {
             //: A mistake named: the learner added %1, %2 and the carry %3 where
             //: the line of working multiplies %1 by %2 and then adds the carry.
             return Message{Translatable("This line multiplies. %1 × %2 + %3, not %1 + %2 + %3."),
                            {Top(context), By(context), context.working.carryIn}};
         }},
        {MistakeKind::SecondLineShift, "second-line-shift",
         [](const MistakeContext& context, const Entry& entry) {
             const std::vector<int>& unshifted = context.unshiftedColumn;
             return !context.working.multiplies && !unshifted.empty() &&
                    TypedIsUnitsOf(entry, std::accumulate(unshifted.begin(), unshifted.end(),
                                                          context.working.carryIn));
         },
         [](const MistakeContext&, const Entry&) {
             //: A mistake named: the learner added a line of working as if it
             //: stood straight under the first; the digits to add are those
             //: written in this box's own column.
             return Message{Translatable("The second line is one column left. Add this column.")};
         }},
    }};
    return tests;
}

// The digit of a number in a column (0 = ones), if it has one there.
std::optional<int> DigitInColumn(int number, std::size_t column) {
    for (std::size_t shift = 0; shift < column; ++shift) {
        number /= 10;
    }
    if (number == 0) {
        return std::nullopt;
    }
    return number % 10;
}

template <std::size_t N>
std::vector<int> DigitsOfRow(const DigitRow<N>& row, std::size_t first, std::size_t last) {
    std::vector<int> digits;
    for (std::size_t position = first; position <= last; ++position) {
        digits.push_back(row[position]);
    }
    return digits;
}

}  // namespace

MistakeContext Hints::ContextOf(const TutorState& state, std::uint8_t step) {
    MistakeContext context{WorkingOf(state, step),
                           DigitsOfRow(state.Digits, 1, 3),
                           DigitsOfRow(state.Digits, 4, 5),
                           {}};
    const StepEntry& entry = StepEntryOf(step);
    if (entry.result == Result::Product) {
        const std::size_t column = 4 - entry.position;
        for (const int line :
             {static_cast<int>(state.Partial1), static_cast<int>(state.Partial2)}) {
            if (const std::optional<int> digit = DigitInColumn(line, column)) {
                context.unshiftedColumn.push_back(*digit);
            }
        }
    }
    return context;
}

std::optional<Diagnosis> Hints::Diagnose(const MistakeContext& context, std::string_view text) {
    const Entry entry = EntryOf(text);
    if (entry.digit == context.working.Digit()) {
        return std::nullopt;
    }
    std::optional<Diagnosis> found;
    for (const MistakeTest& test : MistakeKinds::Table()) {
        if (!test.fits(context, entry)) {
            continue;
        }
        if (found) {
            // Only a wrong single digit can fit two kinds.
            VERIFY(entry.digit.has_value());
            return Diagnosis{std::nullopt, NotAndFirstLevel(context.working, *entry.digit)};
        }
        found = Diagnosis{test.kind, test.named(context, entry)};
    }
    return found;
}

std::optional<Message> Hints::MistakeIn(const TutorState& state, std::uint8_t step,
                                        std::string_view text) {
    const std::optional<Diagnosis> diagnosis = Diagnose(ContextOf(state, step), text);
    if (!diagnosis || !diagnosis->kind) {
        return std::nullopt;
    }
    return diagnosis->message;
}

std::string_view Hints::KeyOf(MistakeKind kind) {
    for (const MistakeTest& test : MistakeKinds::Table()) {
        if (test.kind == kind) {
            return test.key;
        }
    }
    VERIFY(false);
    return {};
}

std::string_view Diagnosis::Key() const {
    return kind ? Hints::KeyOf(*kind) : "unclear";
}

std::uint8_t Hints::PointsAfter(std::uint8_t level) {
    if (level == NoHint) {
        return FullPoints;
    }
    return level < LastHintLevel ? PointsAfterFirstLevels : 0;
}

}  // namespace tutor
