/*
 * Lays out a written multiplication once, in the constructor, as lines of digits, answer cells and
 * the order in which the cells are worked; later calls only read that layout. A step number, from
 * 1, leads through CellOfStep to a cell index, from 0. From that index DigitOf reads the digit off
 * the finished line, while WorkingOf rebuilds the arithmetic behind it from single digits and a
 * carry, and both arrive at the same digit. The functions at the end turn shapes and carry
 * settings into names and back.
 */
#include "tutor/Sheet.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "tutor/Verify.h"

namespace tutor {

namespace {

// Expects 0 or more, since a minus sign would be converted as if it were a digit. 0 gives one
// digit, not an empty list.
std::vector<Digit> DigitsOf(int value) {
    const std::string text = std::to_string(value);
    std::vector<Digit> digits;
    digits.reserve(text.size());
    for (const char character : text) {
        digits.push_back(static_cast<Digit>(character - '0'));
    }
    return digits;
}

// The digit of a number written most significant first, at a column (0 =
// ones) counted from where its ones stand; 0 outside it.
int DigitAtColumn(const std::vector<Digit>& digits, int column) {
    const auto count = static_cast<int>(digits.size());
    // With 408 held as 4, 0, 8, column 0 reads index 2 and column 2 reads index 0.
    return column >= 0 && column < count ? digits[static_cast<std::size_t>(count - 1 - column)] : 0;
}

// The column is counted on the sheet, not within the line: three digits with shift 1 stand in
// columns 1 to 3.
bool StandsIn(const Line& line, int column) {
    return column >= line.shift && column < line.shift + static_cast<int>(line.digits.size());
}

int PowerOfTen(int exponent) {
    int power = 1;
    for (int count = 0; count < exponent; ++count) {
        power *= 10;
    }
    return power;
}

}  // namespace

int Working::Value() const {
    if (multiplies) {
        // For 85 × 3 the tens cell is 8 × 3 + 1 = 25, so the box takes 5 and 2 goes on. With no
        // terms, the sum below comes to the carry alone.
        return terms[0] * terms[1] + carryIn;
    }
    return std::accumulate(terms.begin(), terms.end(), 0) + carryIn;
}

Sheet::Sheet(int multiplicand, int multiplier)
    : multiplicand_(multiplicand),
      multiplier_(multiplier),
      multiplicandDigits_(DigitsOf(multiplicand)),
      multiplierDigits_(DigitsOf(multiplier)) {
    // Must be set before the loops below, because WorkingLines() and HasSum() read it.
    shape_ = {static_cast<int>(multiplicandDigits_.size()),
              static_cast<int>(multiplierDigits_.size())};
    VERIFY(multiplicand > 0 && multiplier > 0 && shape_.IsValid());
    // 123 × 45 gives 615 with shift 0, then 492 with shift 1. The value is kept unshifted, so
    // whoever adds the lines has to apply the shift.
    for (int line = 1; line <= WorkingLines(); ++line) {
        const int digit = MultiplierDigitAt(line - 1);
        VERIFY(digit != 0);
        const int value = multiplicand * digit;
        lines_.push_back({value, line - 1, DigitsOf(value)});
    }
    if (HasSum()) {
        // Goes in after the working lines, so that its number is SumLine(). For 123 × 45 it holds
        // 5535.
        lines_.push_back({Product(), 0, DigitsOf(Product())});
    }
    for (int line = 1; line <= static_cast<int>(lines_.size()); ++line) {
        const Line& each = LineOf(line);
        const std::size_t first = cells_.size();
        const auto count = static_cast<int>(each.digits.size());
        for (int place = count - 1; place >= 0; --place) {
            cells_.push_back({line, each.shift + place});
        }
        for (std::size_t cell = cells_.size(); cell > first; --cell) {
            steps_.push_back(cell - 1);
        }
    }
}

int Sheet::MultiplierDigitAt(int column) const {
    return DigitAtColumn(multiplierDigits_, column);
}

int Sheet::MultiplicandDigitAt(int column) const {
    return DigitAtColumn(multiplicandDigits_, column);
}

const Line& Sheet::LineOf(int line) const {
    VERIFY(line >= 1 && line <= static_cast<int>(lines_.size()));
    return lines_[static_cast<std::size_t>(line - 1)];
}

Digit Sheet::DigitOf(std::size_t cell) const {
    VERIFY(cell < cells_.size());
    const Cell& place = cells_[cell];
    const Line& line = LineOf(place.line);
    return static_cast<Digit>(DigitAtColumn(line.digits, place.column - line.shift));
}

std::optional<std::size_t> Sheet::IndexOf(Cell cell) const {
    const auto found = std::find(cells_.begin(), cells_.end(), cell);
    if (found == cells_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - cells_.begin());
}

std::vector<FactorDigit> Sheet::FactorDigits() const {
    std::vector<FactorDigit> digits;
    for (const auto& [factor, count] : {std::pair{Factor::Multiplicand, shape_.multiplicandDigits},
                                        std::pair{Factor::Multiplier, shape_.multiplierDigits}}) {
        for (int column = count - 1; column >= 0; --column) {
            digits.push_back({factor, column});
        }
    }
    return digits;
}

Digit Sheet::DigitOf(FactorDigit digit) const {
    const std::vector<Digit>& digits =
        digit.factor == Factor::Multiplicand ? multiplicandDigits_ : multiplierDigits_;
    // Without this check a column outside the factor would pass for a real 0, which is what
    // DigitAtColumn returns there.
    VERIFY(digit.column >= 0 && digit.column < static_cast<int>(digits.size()));
    return static_cast<Digit>(DigitAtColumn(digits, digit.column));
}

std::size_t Sheet::CellOfStep(std::size_t step) const {
    const std::size_t StepCount = steps_.size();
    VERIFY(step >= FirstStep && step <= StepCount);
    return steps_[step - FirstStep];
}

bool Sheet::StartsLine(std::size_t step) const {
    // Step 1 has to be tested first, since CellOfStep(0) fails its check.
    return step == 1 || cells_[CellOfStep(step)].line != cells_[CellOfStep(step - 1)].line;
}

Working Sheet::WorkingOf(std::size_t cell) const {
    VERIFY(cell < cells_.size());
    const Cell& place = cells_[cell];
    if (IsSum(place.line)) {
        return {false, ColumnTerms(place.column), CarryIntoSum(place.column)};
    }
    const int carry = CarryIntoLine(place.line, place.column);
    const int placeInLine = place.column - LineOf(place.line).shift;
    // Past the multiplicand's last digit nothing is left to multiply. In 85 × 3 = 255 the hundreds
    // cell holds only the carry 2.
    if (placeInLine >= shape_.multiplicandDigits) {
        return {false, {}, carry};
    }
    return {true, {MultiplicandDigitAt(placeInLine), MultiplierDigitAt(place.line - 1)}, carry};
}

// Line k holds the multiplicand times the multiplier's digit k columns up;
// what it carries into a column is what its place to the right leaves over.
int Sheet::CarryIntoLine(int line, int column) const {
    const int placeInLine = column - LineOf(line).shift;
    const int digit = MultiplierDigitAt(line - 1);
    // Takes the carry straight from the digits to the right instead of going through the columns
    // one by one. For 85 × 3 at place 1 that is 5 × 3 / 10 = 1, and at place 2 it is 85 × 3 / 100
    // = 2. At place 0 nothing lies below and the carry is 0.
    const int below = multiplicand_ % PowerOfTen(placeInLine);
    return below * digit / PowerOfTen(placeInLine);
}

std::vector<int> Sheet::ColumnTerms(int column) const {
    std::vector<int> terms;
    for (int line = 1; line <= WorkingLines(); ++line) {
        const Line& each = LineOf(line);
        // Keeps a 0 that is written in the column apart from a line that does not reach it, so the
        // number of terms is the number of digits really added.
        if (StandsIn(each, column)) {
            terms.push_back(DigitAtColumn(each.digits, column - each.shift));
        }
    }
    return terms;
}

// What the lines' digits right of the column add up to, past it.
int Sheet::CarryIntoSum(int column) const {
    int below = 0;
    for (int line = 1; line <= WorkingLines(); ++line) {
        // Evaluated left to right: the value is shifted into place first, then cut to the digits
        // below the column. For 123 × 45 at column 3 this adds 615 and 920 to 1535, which carries
        // 1.
        below += LineOf(line).value * PowerOfTen(line - 1) % PowerOfTen(column);
    }
    return below / PowerOfTen(column);
}

std::size_t Sheet::StepsWithCarryIn() const {
    std::size_t count = 0;
    for (std::size_t step = 1; step <= StepCount(); ++step) {
        count += WorkingOf(CellOfStep(step)).carryIn > 0 ? 1U : 0U;
    }
    return count;
}

std::string ShapeName(Shape shape) {
    return std::to_string(shape.multiplicandDigits) + 'x' + std::to_string(shape.multiplierDigits);
}

std::optional<Shape> ShapeNamed(std::string_view name) {
    // Compares with the names of the listed shapes instead of parsing, so "2x3" and "03x2" both
    // give nothing.
    const auto* shape = std::find_if(AllShapes.begin(), AllShapes.end(),
                                     [name](Shape each) { return ShapeName(each) == name; });
    return shape == AllShapes.end() ? std::nullopt : std::optional(*shape);
}

const char* CarriesName(Carries carries) {
    switch (carries) {
        case Carries::None:
            return "none";
        case Carries::Many:
            return "many";
        case Carries::Any:
            // Leaves the switch for the return below, which also answers for a value outside the
            // enum.
            break;
    }
    return "any";
}

std::optional<Carries> CarriesNamed(std::string_view name) {
    const auto* carries = std::find_if(AllCarries.begin(), AllCarries.end(),
                                       [name](Carries each) { return name == CarriesName(each); });
    return carries == AllCarries.end() ? std::nullopt : std::optional(*carries);
}

}  // namespace tutor
