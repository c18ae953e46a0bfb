#include "tutor/Hints.h"

#include <array>
#include <numeric>
#include <string>

#include "tutor/Verify.h"

namespace tutor {

namespace {

constexpr std::uint8_t FullPoints = 4;
constexpr std::uint8_t PointsAfterFirstLevels = 2;

// What a column of the sum adds up to with the lines of working written
// straight under one another; none where no shifted line reaches it.
std::optional<int> UnshiftedColumn(const Sheet& sheet, int column) {
    int sum = 0;
    bool shiftedLineReaches = false;
    for (int line = 1; line <= sheet.WorkingLines(); ++line) {
        const std::vector<Digit>& digits = sheet.LineOf(line).digits;
        const auto count = static_cast<int>(digits.size());
        if (column < count) {
            sum += digits[static_cast<std::size_t>(count - 1 - column)];
            shiftedLineReaches = shiftedLineReaches || line > 1;
        }
    }
    return shiftedLineReaches ? std::optional<int>(sum) : std::nullopt;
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
            //: line" or "Answer line", %2 its column, such as "units column".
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
        //: product): %1 is the column it starts under, such as "units" or "tens".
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
        Translatable("Go on left along the first line."),
        Translatable("Go on left along the second line."),
        Translatable("Go on left along the third line."),
        Translatable("Go on left along the answer line."),
    };
    const Cell& cell = sheet.Cells()[sheet.CellOfStep(step)];
    const std::size_t line = LinePlace(sheet, cell.line);
    if (!sheet.StartsLine(step)) {
        return GoOn[line];
    }
    const char* column = UnderColumn(cell.column);
    if (sheet.IsSum(cell.line)) {
        //: A hint for choosing the first box of the sum under the lines of
        //: working; %1 is its column, "units".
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
        //: after its line: "First line, units column."
        Translatable("units column"),         Translatable("tens column"),
        Translatable("hundreds column"),      Translatable("thousands column"),
        Translatable("ten-thousands column"), Translatable("hundred-thousands column"),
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
        Translatable("units"),     Translatable("tens"),          Translatable("hundreds"),
        Translatable("thousands"), Translatable("ten-thousands"), Translatable("hundred-thousands"),
        Translatable("millions"),
    };
    VERIFY(column >= 0 && column < static_cast<int>(Names.size()));
    return Names[static_cast<std::size_t>(column)];
}

Message Hints::CellName(const Sheet& sheet, std::size_t cell) {
    VERIFY(cell < sheet.Cells().size());
    const Cell& place = sheet.Cells()[cell];
    //: What a screen reader calls an answer box: %1 is its line, such as
    //: "third line", %2 its column, such as "ten-thousands column".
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
            {inMultiplicand ? Translatable("multiplicand") : Translatable("multiplier"),
             ColumnName(static_cast<int>(count - 1 - place))},
            {}};
}

Message Hints::LevelOf(int rung, int rungs, const Rung& shape) {
    const std::vector<int> numbers{rung, rungs, shape.shape.multiplicandDigits,
                                   shape.shape.multiplierDigits};
    switch (shape.carries) {
        case Carries::None:
            //: The rung of the ladder of practice: level %1 of %2, exercises of
            //: a %3-digit number times a %4-digit one, with no carry.
            return {Translatable("Level %1 of %2: %3 × %4, no carry."), numbers};
        case Carries::Many:
            //: The same, with a carry at least at every other digit.
            return {Translatable("Level %1 of %2: %3 × %4, many carries."), numbers};
        case Carries::Any:
            break;
    }
    //: The same, with carries as they come.
    return {Translatable("Level %1 of %2: %3 × %4."), numbers};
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
        //: A hint for the answer line: %1, %2 and %3 are the column's digits,
        //: top first.
        {Translatable("Add %1, %2 and %3."), Translatable("%1 + %2 + %3 = %4")},
        //: A hint for the answer line: %1, %2 and %3 are the column's digits,
        //: top first, %4 the carry from the column to the right.
        {Translatable("Add %1, %2 and %3, then the carry %4."),
         //: A hint's working: %1, %2, %3 and the carry %4 added give %5.
         Translatable("%1 + %2 + %3 + %4 = %5")},
        //: A hint for the leftmost box of a line: nothing stands above it, and
        //: %1 is the carry from the column to the right.
        {Translatable("Only the carry %1 is left. Write it down."),
         //: A hint's working: the carry %1 is written as it is.
         Translatable("The carry %1 comes down.")},
    }};
    const bool whatToWorkOut = level == 1;
    return {Words[KindOf(working)][whatToWorkOut ? 0 : 1], NumbersOf(working, whatToWorkOut)};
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
        // The second line added as if it stood under the first, not one
        // column left; only the sum adds the lines.
        const Cell& cell = state.Sheet.Cells()[state.Sheet.CellOfStep(step)];
        const std::optional<int> unshifted =
            state.Sheet.IsSum(cell.line) ? UnshiftedColumn(state.Sheet, cell.column) : std::nullopt;
        if (unshifted && UnitsAre(*unshifted + working.carryIn, *typed)) {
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
    for (const int other : state.Sheet.MultiplicandDigits()) {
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
