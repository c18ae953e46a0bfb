#include "tutor/Hints.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>
#include <utility>

#include "tutor/Bugs.h"
#include "tutor/Verify.h"

namespace tutor {

namespace {

constexpr std::uint8_t FullPoints = 4;
constexpr std::uint8_t PointsAfterFirstLevels = 2;

// The digits that would stand in a column of the sum had every line of
// working been written straight under the first; none where no shifted line
// would reach it.
std::vector<int> UnshiftedColumn(const Sheet& sheet, int column) {
    std::vector<int> digits;
    bool shiftedLineReaches = false;
    for (int line = 1; line <= sheet.WorkingLines(); ++line) {
        const std::vector<Digit>& lineDigits = sheet.LineOf(line).digits;
        const auto count = static_cast<int>(lineDigits.size());
        if (column < count) {
            digits.push_back(lineDigits[static_cast<std::size_t>(count - 1 - column)]);
            shiftedLineReaches = shiftedLineReaches || line > 1;
        }
    }
    return shiftedLineReaches ? digits : std::vector<int>{};
}

bool UnitsAre(int value, int digit) {
    return value >= 0 && value % 10 == digit;
}

// How far a child's product may be off when it slips by one or two.
constexpr std::array<int, 4> SlipsOfTheProduct{-2, -1, 1, 2};

// The products next to top x by in the times table.
std::array<int, 4> Neighbours(int top, int by) {
    return {top * (by - 1), top * (by + 1), (top - 1) * by, (top + 1) * by};
}

}  // namespace

Working Hints::WorkingOf(const TutorState& state, std::uint8_t step) {
    return state.Sheet.WorkingOf(state.Sheet.CellOfStep(step));
}

Message Hints::ForBox(const Sheet& sheet, std::uint8_t step, std::uint8_t level) {
    VERIFY(level >= 1 && level <= LastHintLevel);
    const Cell& cell = sheet.Cells()[sheet.CellOfStep(step)];
    switch (level) {
        case 1:
            return WhereNext(sheet, step);
        case 2:
            //: A hint naming the box to choose: %1 is its line, such as "First
            //: line" or "Answer line", %2 its column, such as "ones column".
            return {Translatable("%1, %2."),
                    {LineName(sheet, cell.line, true), ColumnName(cell.column)},
                    {}};
        default:
            //: A hint: a striped ring now shows round the box to choose.
            return Translatable("Click the marked box.");
    }
}

// Where the written method goes next: to the start of a line, which is
// under its column, or on left along it. A line's words differ with their
// place in a sentence in many languages, so each line has its sentences.
Message Hints::WhereNext(const Sheet& sheet, std::uint8_t step) {
    static constexpr std::array<const char*, 3> LineStarts{
        //: A hint for choosing the first box of a line of working (a partial
        //: product): %1 is the column it starts under, such as "ones" or "tens".
        Translatable("The first line starts under the %1."),
        //: The same for the second line of working, one column further left.
        Translatable("The second line starts under the %1."),
        //: The same for the third line of working, two columns further left.
        Translatable("The third line starts under the %1."),
    };
    static constexpr std::array<const char*, 4> GoOn{
        //: A hint for choosing the next box: where the written method goes
        //: next. The first, second and third line are the lines of working
        //: (partial products), the answer line the sum under them.
        Translatable("Keep going left along the first line."),
        Translatable("Keep going left along the second line."),
        Translatable("Keep going left along the third line."),
        Translatable("Keep going left along the answer line."),
    };
    const Cell& cell = sheet.Cells()[sheet.CellOfStep(step)];
    const std::size_t line = LinePlace(sheet, cell.line);
    if (!sheet.StartsLine(step)) {
        return GoOn[line];
    }
    const char* column = UnderColumn(cell.column);
    if (sheet.IsSum(cell.line)) {
        //: A hint for choosing the first box of the sum under the lines of
        //: working; %1 is its column, "ones".
        return {Translatable("Now add. The answer starts under the %1."), {column}, {}};
    }
    return {LineStarts[line], {column}, {}};
}

// A line by its place: the lines of working counted from the top, then the
// sum under them.
std::size_t Hints::LinePlace(const Sheet& sheet, int line) {
    constexpr std::size_t AnswerLine = 3;
    const std::size_t place = sheet.IsSum(line) ? AnswerLine : static_cast<std::size_t>(line - 1);
    VERIFY(place <= AnswerLine);
    return place;
}

const char* Hints::LineName(const Sheet& sheet, int line, bool capitalised) {
    static constexpr std::array<std::array<const char*, 2>, 4> Names{{
        //: A line of working (a partial product) by its place, from the top,
        //: as it names a box after a comma, and at the start of a sentence.
        {Translatable("first line"), Translatable("First line")},
        {Translatable("second line"), Translatable("Second line")},
        {Translatable("third line"), Translatable("Third line")},
        //: The sum under the lines of working.
        {Translatable("answer line"), Translatable("Answer line")},
    }};
    return Names[LinePlace(sheet, line)][capitalised ? 1 : 0];
}

// A column by its place value, from the ones, as a box's column.
const char* Hints::ColumnName(int column) {
    static constexpr std::array<const char*, 7> Names{
        //: A column by its place value, from the right, as it names a box
        //: after its line: "First line, ones column."
        Translatable("ones column"),          Translatable("tens column"),
        Translatable("hundreds column"),      Translatable("thousands column"),
        Translatable("ten thousands column"), Translatable("hundred thousands column"),
        Translatable("millions column"),
    };
    VERIFY(column >= 0 && column < static_cast<int>(Names.size()));
    return Names[static_cast<std::size_t>(column)];
}

// The same, as a line starts under it.
const char* Hints::UnderColumn(int column) {
    static constexpr std::array<const char*, 7> Names{
        //: A column by its place value, from the right, as a line starts
        //: under it: "The second line starts under the tens."
        Translatable("ones"),      Translatable("tens"),          Translatable("hundreds"),
        Translatable("thousands"), Translatable("ten thousands"), Translatable("hundred thousands"),
        Translatable("millions"),
    };
    VERIFY(column >= 0 && column < static_cast<int>(Names.size()));
    return Names[static_cast<std::size_t>(column)];
}

Message Hints::CellName(const Sheet& sheet, std::size_t cell) {
    VERIFY(cell < sheet.Cells().size());
    const Cell& place = sheet.Cells()[cell];
    //: What a screen reader calls an answer box: %1 is its line, such as
    //: "third line", %2 its column, such as "ten thousands column".
    return {
        Translatable("%1, %2"), {LineName(sheet, place.line, false), ColumnName(place.column)}, {}};
}

Message Hints::FactorCellName(const Sheet& sheet, std::size_t digit) {
    const std::size_t multiplicandDigits = sheet.MultiplicandDigits().size();
    const bool inMultiplicand = digit < multiplicandDigits;
    const std::size_t count = inMultiplicand ? multiplicandDigits : sheet.MultiplierDigits().size();
    const std::size_t place = inMultiplicand ? digit : digit - multiplicandDigits;
    VERIFY(place < count);
    //: What a screen reader calls a box of the exercise: %1 is the number it
    //: belongs to, %2 its column, such as "tens column".
    return {Translatable("%1, %2"),
            {inMultiplicand ? Translatable("top number") : Translatable("bottom number"),
             ColumnName(static_cast<int>(count - 1 - place))},
            {}};
}

// A factor by its digit count, as the level names the two factors.
const char* Hints::DigitsWord(int digits) {
    static constexpr std::array<const char*, 4> Words{
        //: A factor by its count of digits, as the level names the two
        //: factors ("2-digit by 1-digit numbers"); in your language's form
        //: that fits both places of the level's sentences.
        Translatable("1-digit"),
        //: The same, two digits.
        Translatable("2-digit"),
        //: The same, three digits.
        Translatable("3-digit"),
        //: The same, four digits.
        Translatable("4-digit"),
    };
    VERIFY(digits >= 1 && digits <= static_cast<int>(Words.size()));
    return Words[static_cast<std::size_t>(digits - 1)];
}

Message Hints::LevelOf(int rung, int rungs, const Rung& shape) {
    std::vector<const char*> words{DigitsWord(shape.shape.multiplicandDigits),
                                   DigitsWord(shape.shape.multiplierDigits)};
    switch (shape.carries) {
        case Carries::None:
            //: The rung of the ladder of practice, in the window under the
            //: exercise and in its title: level %3 of %4, exercises of a
            //: number of %1 times one of %2 (each a word such as "2-digit"),
            //: with no carry. In a child's school words; "Level %3" first.
            return {Translatable("Level %3 of %4: %1 by %2 numbers, no carrying"),
                    words,
                    {rung, rungs}};
        case Carries::Many:
            //: The same, with a carry at least at every other digit.
            return {Translatable("Level %3 of %4: %1 by %2 numbers, lots of carrying"),
                    words,
                    {rung, rungs}};
        case Carries::Any:
            break;
    }
    //: The same, with carries as they come.
    return {Translatable("Level %3 of %4: %1 by %2 numbers, with carrying"), words, {rung, rungs}};
}

Message Hints::RunOf(int clean, int needed, int rung, int rungs) {
    if (rung >= rungs) {
        //: Beside marks under the exercise on the top rung of the ladder:
        //: %1 exercises in a row done well (no hint, at most one slip) of
        //: %2. After %2 the marks start again.
        return {Translatable("Top level: %1 of %2 in a row, keep going"), {clean, needed}};
    }
    //: Beside marks under the exercise: %1 exercises in a row done well
    //: (no hint, at most one slip) of the %2 that take the child up to
    //: level %3.
    return {Translatable("%1 of %2 towards level %3"), {clean, needed, rung + 1}};
}

Message Hints::ClimbedTo(int rung, const Rung& shape) {
    std::vector<const char*> words{DigitsWord(shape.shape.multiplicandDigits),
                                   DigitsWord(shape.shape.multiplierDigits)};
    switch (shape.carries) {
        case Carries::None:
            //: Told once as the child reaches level %3 of the ladder: from
            //: now on a number of %1 times one of %2 (each a word such as
            //: "2-digit"), with no carry.
            return {Translatable("Level %3! Now %1 by %2 numbers, no carrying."), words, {rung}};
        case Carries::Many:
            //: The same, with a carry at least at every other digit.
            return {Translatable("Level %3! Now %1 by %2 numbers with lots of carrying."),
                    words,
                    {rung}};
        case Carries::Any:
            break;
    }
    //: The same, with carries as they come.
    return {Translatable("Level %3! Now %1 by %2 numbers with carrying."), words, {rung}};
}

Message Hints::CarryName(const Sheet& sheet, Cell cell, CarrySide side, int digit) {
    VERIFY(side == CarrySide::Above);
    // The words of a line differ with their place in a sentence, so each
    // line has its sentence.
    static constexpr std::array<const char*, 4> Above{
        //: What a screen reader says as a carry is written small on the
        //: sheet, over the column that takes it: %2 is the carry, %1 the
        //: column, as a line starts under it ("tens"). Spoken only: no
        //: colon, bracket or quotation mark, which it would name aloud.
        Translatable("Carry %2, above the %1 of the first line."),
        //: The same over the second line of working.
        Translatable("Carry %2, above the %1 of the second line."),
        //: The same over the third line of working.
        Translatable("Carry %2, above the %1 of the third line."),
        //: The same over the answer line, the sum under the lines of working.
        Translatable("Carry %2, above the %1 of the answer line."),
    };
    return {Above[LinePlace(sheet, cell.line)], {UnderColumn(cell.column)}, {digit}};
}

Message Hints::CarriesGone() {
    //: Told once on message line 2, at a new exercise, when the small carry
    //: digits written on the sheet stop showing because the learner carries
    //: well. Room for about 55 characters.
    return Translatable("You carry well now: the small carry digits are gone.");
}

bool Hints::CarryWritten(const TutorState& state, std::uint8_t step) {
    return state.CarryDigits.shownNow && WorkingOf(state, step).carryIn > 0;
}

Message Hints::ForDigit(const Working& working, std::uint8_t level, bool carryWritten) {
    VERIFY(level >= 1 && level <= LastHintLevel);
    if (level == LastHintLevel) {
        return DigitToWrite(working);
    }
    const bool whatToWorkOut = level == 1;
    const char* words = whatToWorkOut && carryWritten ? WhatToWorkOutWithCarryWritten(working)
                                                      : WordsOf(working)[whatToWorkOut ? 0 : 1];
    return {words, NumbersOf(working, whatToWorkOut)};
}

// What to work out where the carry is written small over the box: the
// first level's words, pointing at it. Only a working with a carry has them.
const char* Hints::WhatToWorkOutWithCarryWritten(const Working& working) {
    static constexpr std::array<const char*, WorkingKinds> Words{
        nullptr,
        //: A hint where the carry is written small over the box: %1 is the
        //: multiplicand's digit above the box, %2 the multiplier's digit, %3
        //: the carry. On message line 2, with room for about 55 characters.
        Translatable("Multiply %1 by %2, then add the carry %3 written above."),
        nullptr,
        //: A hint for the answer line where the carry is written small over
        //: the box: %1 is the only digit in the column, %2 the carry.
        Translatable("Add the carry %2 written above to %1."),
        nullptr,
        //: A hint for the answer line where the carry is written small over
        //: the box: %1 and %2 are the column's digits, top first, %3 the carry.
        Translatable("Add %1, %2 and the carry %3 written above."),
        nullptr,
        //: A hint for the answer line where the carry is written small over
        //: the box: %1, %2 and %3 are the column's digits, top first, %4 the carry.
        Translatable("Add %1, %2, %3 and the carry %4 written above."),
        //: A hint for the leftmost box of a line where the carry is written
        //: small over it: nothing else stands above it; %1 is the carry.
        Translatable("Only the carry %1 written above is left. Write it down."),
    };
    const char* words = Words[KindOf(working)];
    VERIFY(words != nullptr);
    return words;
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
        //: A hint for the answer line: %1, %2 and %3 are the column's digits,
        //: top first.
        {Translatable("Add %1, %2 and %3."), Translatable("%1 + %2 + %3 = %4"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2, %3 and %4 are the column's digits, top first.
         Translatable("Not %1. Add %2, %3 and %4.")},
        //: A hint for the answer line: %1, %2 and %3 are the column's digits,
        //: top first, %4 the carry from the column to the right.
        {Translatable("Add %1, %2 and %3, then the carry %4."),
         //: A hint's working: %1, %2, %3 and the carry %4 added give %5.
         Translatable("%1 + %2 + %3 + %4 = %5"),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: %2, %3 and %4 are the column's digits, top first, %5 the
         //: carry.
         Translatable("Not %1. Add %2, %3 and %4, then the carry %5.")},
        //: A hint for the leftmost box of a line: nothing stands above it, and
        //: %1 is the carry from the column to the right.
        {Translatable("Only the carry %1 is left. Write it down."),
         //: A hint's working: the carry %1 is written as it is.
         Translatable("The carry %1 comes down."),
         //: A hint after a wrong digit %1 that more than one mistake could
         //: explain: nothing stands above the box, and %2 is the carry.
         Translatable("Not %1. Only the carry %2 is left. Write it down.")},
    }};
    return Words[KindOf(working)];
}

Message Hints::NotAndFirstLevel(const Working& working, int typed) {
    std::vector<int> numbers{typed};
    const std::vector<int> firstLevel = NumbersOf(working, true);
    numbers.insert(numbers.end(), firstLevel.begin(), firstLevel.end());
    return {WordsOf(working)[2], std::move(numbers)};
}

// Multiplying, with or without a carry; adding one digit, two or three, with
// or without a carry; the carry alone.
std::size_t Hints::KindOf(const Working& working) {
    constexpr std::size_t CarryAlone = WorkingKinds - 1;
    const bool carried = working.carryIn > 0;
    if (working.multiplies) {
        return carried ? 1 : 0;
    }
    if (working.terms.empty()) {
        return CarryAlone;
    }
    VERIFY(working.terms.size() <= 3);
    return 2 * working.terms.size() + (carried ? 1 : 0);
}

// The terms and the carry; the working also shows the product before the
// carry is added, and what it all comes to, unless a lone digit or carry
// comes down.
std::vector<int> Hints::NumbersOf(const Working& working, bool whatToWorkOut) {
    const bool carried = working.carryIn > 0;
    std::vector<int> numbers = working.terms;
    if (!whatToWorkOut && working.multiplies && carried) {
        numbers.push_back(working.terms[0] * working.terms[1]);
    }
    if (carried) {
        numbers.push_back(working.carryIn);
    }
    const bool comesDown = (working.terms.size() == 1 && !carried) || working.terms.empty();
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

// The digits of a row, other than the one used, whose working the typed
// digit's ones fit, each once, in the row's order.
std::vector<int> OtherDigitsFitting(const std::vector<int>& row, int used,
                                    const std::function<int(int)>& workingWith,
                                    const Entry& entry) {
    std::vector<int> fitting;
    for (const int other : row) {
        if (other != used && TypedIsUnitsOf(entry, workingWith(other)) &&
            std::find(fitting.begin(), fitting.end(), other) == fitting.end()) {
            fitting.push_back(other);
        }
    }
    return fitting;
}

std::optional<int> OtherDigitFitting(const std::vector<int>& row, int used,
                                     const std::function<int(int)>& workingWith,
                                     const Entry& entry) {
    const std::vector<int> fitting = OtherDigitsFitting(row, used, workingWith, entry);
    return fitting.empty() ? std::nullopt : std::optional<int>(fitting.front());
}

std::optional<int> OtherTopDigitFitting(const MistakeContext& context, const Entry& entry) {
    const int carry = context.working.carryIn;
    return OtherDigitFitting(
        context.multiplicandDigits, Top(context),
        [&](int other) { return other * By(context) + carry; }, entry);
}

std::vector<int> OtherMultiplierDigitsFitting(const MistakeContext& context, const Entry& entry) {
    const int carry = context.working.carryIn;
    return OtherDigitsFitting(
        context.multiplierDigits, By(context),
        [&](int other) { return Top(context) * other + carry; }, entry);
}

std::optional<int> OtherMultiplierDigitFitting(const MistakeContext& context, const Entry& entry) {
    const std::vector<int> fitting = OtherMultiplierDigitsFitting(context, entry);
    return fitting.empty() ? std::nullopt : std::optional<int>(fitting.front());
}

// Two other digits of the multiplier are two explanations, since the
// message names the one used.
int OtherMultiplierDigitExplanations(const MistakeContext& context, const Entry& entry) {
    return static_cast<int>(OtherMultiplierDigitsFitting(context, entry).size());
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
    MistakeKind kind{};
    const char* key = "";
    bool (*fits)(const MistakeContext&, const Entry&) = nullptr;
    Message (*named)(const MistakeContext&, const Entry&) = nullptr;
    // How many explanations of the entry the kind holds where it fits, for
    // a kind whose message names what the learner used; one otherwise.
    int (*explanations)(const MistakeContext&, const Entry&) = nullptr;
};

// The table of the kinds, in a class of its own only so that the translation
// tools file its texts with the tutor's other texts.
class MistakeKinds {
    TRANSLATION_CONTEXT(Tutor)

public:
    static const std::array<MistakeTest, MistakeKindCount>& Table();
};

const std::array<MistakeTest, MistakeKindCount>& MistakeKinds::Table() {
    static const std::array<MistakeTest, MistakeKindCount> tests{{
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
             const char* forgot = Translatable("You forgot to add the carry %1.");
             //: A mistake named where the carry is written small over the box:
             //: %1 is the carry the learner did not add.
             const char* forgotWritten =
                 Translatable("You forgot to add the carry %1 written above.");
             return Message{context.carryWritten ? forgotWritten : forgot,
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
             return Message{Translatable("Multiply here. %1 × %2, not %1 + %2."),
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
             return Message{Translatable("In this line you multiply by %1, not by %2."),
                            {By(context), *OtherMultiplierDigitFitting(context, entry)}};
         },
         OtherMultiplierDigitExplanations},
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
             return Message{Translatable("Multiply here. %1 × %2 + %3, not %1 + %2 + %3."),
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
             return Message{
                 Translatable("Each line starts one column further left. Add this column.")};
         }},
    }};
    return tests;
}

std::vector<int> AsNumbers(const std::vector<Digit>& digits) {
    return {digits.begin(), digits.end()};
}

// Mistakes a child makes that no kind names, yet which write a digit a kind
// would explain as well: where one of them fits, one digit cannot tell
// which was made, and the kind is not named. Each leaves alone the kind
// that is the same mistake in other words.
struct Competitor {
    std::optional<MistakeKind> sameMistake;
    bool (*fits)(const MistakeContext&, int typed) = nullptr;
};

// 9 × 6 taken as 52 or 53, then the carry added: a times-table slip of one
// or two, which leaves the same digit as a forgotten carry of that size.
bool IsSlipThenCarry(const MistakeContext& context, int typed) {
    const Working& working = context.working;
    if (!working.multiplies || working.carryIn == 0) {
        return false;
    }
    const int product = Top(context) * By(context);
    return std::any_of(SlipsOfTheProduct.begin(), SlipsOfTheProduct.end(),
                       [&](int slip) { return UnitsAre(product + slip + working.carryIn, typed); });
}

// A digit of the column left out of the sum, the carry kept.
bool IsColumnDigitLeftOut(const MistakeContext& context, int typed) {
    const Working& working = context.working;
    return !working.multiplies && working.terms.size() >= 2 &&
           std::any_of(working.terms.begin(), working.terms.end(),
                       [&](int term) { return UnitsAre(working.Value() - term, typed); });
}

const std::array<Competitor, 5>& Competitors() {
    static const std::array<Competitor, 5> competitors{{
        // The lines written unshifted and added right, carries and all.
        {MistakeKind::SecondLineShift,
         [](const MistakeContext& context, int typed) {
             return context.unshiftedSumDigit == typed;
         }},
        // The carry coming in written for the ones.
        {std::nullopt,
         [](const MistakeContext& context, int typed) {
             return context.working.carryIn > 0 && typed == context.working.carryIn;
         }},
        // The product's tens, before the carry is added, written for the ones.
        {MistakeKind::WroteCarry,
         [](const MistakeContext& context, int typed) {
             return context.working.multiplies && Top(context) * By(context) >= 10 &&
                    typed == Top(context) * By(context) / 10;
         }},
        {std::nullopt, IsColumnDigitLeftOut},
        {MistakeKind::TimesTable, IsSlipThenCarry},
    }};
    return competitors;
}

bool HasCompetitor(const MistakeContext& context, MistakeKind named, int typed) {
    const std::array<Competitor, 5>& competitors = Competitors();
    return std::any_of(competitors.begin(), competitors.end(), [&](const Competitor& competitor) {
        return competitor.sameMistake != named && competitor.fits(context, typed);
    });
}

}  // namespace

MistakeContext Hints::ContextOf(const TutorState& state, std::uint8_t step) {
    const Sheet& sheet = state.Sheet;
    MistakeContext context{WorkingOf(state, step),
                           AsNumbers(sheet.MultiplicandDigits()),
                           AsNumbers(sheet.MultiplierDigits()),
                           {},
                           CarryWritten(state, step),
                           std::nullopt};
    const Cell& cell = sheet.Cells()[sheet.CellOfStep(step)];
    if (sheet.IsSum(cell.line)) {
        context.unshiftedColumn = UnshiftedColumn(sheet, cell.column);
        context.unshiftedSumDigit = BugDigit({BugKind::LineNotShifted}, sheet, step);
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
        const int explanations =
            test.explanations != nullptr ? test.explanations(context, entry) : 1;
        if (found || explanations > 1) {
            // Only a wrong single digit can fit two kinds.
            VERIFY(entry.digit.has_value());
            return Diagnosis{std::nullopt, NotAndFirstLevel(context.working, *entry.digit)};
        }
        found = Diagnosis{test.kind, test.named(context, entry)};
    }
    if (found && found->kind && entry.digit && HasCompetitor(context, *found->kind, *entry.digit)) {
        return Diagnosis{std::nullopt, NotAndFirstLevel(context.working, *entry.digit)};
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
