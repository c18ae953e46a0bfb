#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tutor {

using Digit = std::uint8_t;

inline constexpr std::uint8_t FirstStep = 1;

// The digit counts of the two factors: a multiplicand of 2..4 digits times a
// multiplier of 1..3 digits, never more than the multiplicand's. An empty
// one is no shape at all.
struct Shape {
    int multiplicandDigits = 0;
    int multiplierDigits = 0;

    constexpr bool operator==(const Shape&) const = default;
    [[nodiscard]] constexpr bool IsValid() const {
        return multiplicandDigits >= 2 && multiplicandDigits <= 4 && multiplierDigits >= 1 &&
               multiplierDigits <= 3 && multiplierDigits <= multiplicandDigits;
    }
};

// Three digits times two: what the program poses with no option.
inline constexpr Shape SpecifiedShape{3, 2};

inline constexpr std::array<Shape, 8> AllShapes{{
    {2, 1},
    {2, 2},
    {3, 1},
    {3, 2},
    {3, 3},
    {4, 1},
    {4, 2},
    {4, 3},
}};

// How often a digit of the working takes a carry from the column to its right.
enum class Carries : std::uint8_t {
    None,  // never, in the lines of working and in the sum
    Any,   // as it comes: every exercise of the shape alike
    Many,  // at least half the steps
};

inline constexpr std::array<Carries, 3> AllCarries{Carries::None, Carries::Any, Carries::Many};

// The names a shape and a carries setting are typed and shown by: "3x2",
// "none", "any", "many". Reading a name gives back what it names, and
// nothing for a name that names no valid shape or setting.
[[nodiscard]] std::string ShapeName(Shape shape);
[[nodiscard]] std::optional<Shape> ShapeNamed(std::string_view name);
[[nodiscard]] const char* CarriesName(Carries carries);
[[nodiscard]] std::optional<Carries> CarriesNamed(std::string_view name);

// The arithmetic behind the digit of one cell: in a line of working, a digit
// of the multiplicand times a digit of the multiplier; in the sum, the digits
// that stand in its column. Either way plus the carry from the column to the
// right. A leftmost cell may hold the carry alone.
struct Working {
    bool multiplies = false;
    // Multiplying: the multiplicand's digit, then the multiplier's. Adding:
    // the digits that stand in the column, top first (none to three). The
    // carry alone: none.
    std::vector<int> terms;
    int carryIn = 0;

    [[nodiscard]] int Value() const;
    // What the box takes, and what goes on to the next column.
    [[nodiscard]] int Digit() const { return Value() % 10; }
    [[nodiscard]] int CarryOut() const { return Value() / 10; }
};

// Where an answer cell stands: its line (1..N the lines of working, N + 1
// the sum) and its column (0 = ones, counted leftwards).
struct Cell {
    int line = 0;
    int column = 0;
    constexpr bool operator==(const Cell&) const = default;
};

enum class Factor : std::uint8_t { Multiplicand, Multiplier };

// A digit of one of the two factors: the factor, and its column (0 = ones,
// counted leftwards).
struct FactorDigit {
    tutor::Factor factor = Factor::Multiplicand;
    int column = 0;
    constexpr bool operator==(const FactorDigit&) const = default;
};

// One line of working, or the sum: its value, and how many columns left of
// the ones it starts.
struct Line {
    int value = 0;
    int shift = 0;
    std::vector<Digit> digits;  // most significant first
};

// The paper of one exercise as the written method lays it out: the two
// factors, a line of working per multiplier digit, from its ones up, each one
// column further left, and under them their sum (none for a one-digit
// multiplier, whose one line is the product). Its answer cells are numbered
// line by line, left to right; its steps work each line right to left, then
// the sum right to left.
class Sheet {
public:
    Sheet() = default;
    // Factors of a valid shape whose multiplier has no 0 digit.
    Sheet(int multiplicand, int multiplier);

    [[nodiscard]] Shape GetShape() const { return shape_; }
    [[nodiscard]] int Multiplicand() const { return multiplicand_; }
    [[nodiscard]] int Multiplier() const { return multiplier_; }
    [[nodiscard]] int Product() const { return multiplicand_ * multiplier_; }
    // Most significant first, the way they are laid out.
    [[nodiscard]] const std::vector<Digit>& MultiplicandDigits() const {
        return multiplicandDigits_;
    }
    [[nodiscard]] const std::vector<Digit>& MultiplierDigits() const { return multiplierDigits_; }
    // The multiplier's digit at a column, 0 = ones.
    [[nodiscard]] int MultiplierDigitAt(int column) const;
    [[nodiscard]] int MultiplicandDigitAt(int column) const;

    [[nodiscard]] int WorkingLines() const { return shape_.multiplierDigits; }
    [[nodiscard]] bool HasSum() const { return WorkingLines() > 1; }
    [[nodiscard]] int SumLine() const { return WorkingLines() + 1; }
    // Lines 1..WorkingLines(), then the sum line when there is one.
    [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }
    [[nodiscard]] const Line& LineOf(int line) const;
    [[nodiscard]] bool IsSum(int line) const { return HasSum() && line == SumLine(); }

    [[nodiscard]] const std::vector<Cell>& Cells() const { return cells_; }
    // The cell's place among Cells(), if the sheet has it.
    [[nodiscard]] std::optional<std::size_t> IndexOf(Cell cell) const;
    // The factors' digits in the order they are laid out: the multiplicand's,
    // then the multiplier's, each most significant first.
    [[nodiscard]] std::vector<FactorDigit> FactorDigits() const;
    // As many as FactorDigits() lists, without listing them.
    [[nodiscard]] std::size_t FactorDigitCount() const {
        return multiplicandDigits_.size() + multiplierDigits_.size();
    }
    [[nodiscard]] Digit DigitOf(FactorDigit digit) const;
    [[nodiscard]] Digit DigitOf(std::size_t cell) const;
    [[nodiscard]] Working WorkingOf(std::size_t cell) const;

    [[nodiscard]] std::size_t StepCount() const { return steps_.size(); }
    // The cell of a step 1..StepCount().
    [[nodiscard]] std::size_t CellOfStep(std::size_t step) const;
    // Whether the line's cells start at this step, the first worked in it.
    [[nodiscard]] bool StartsLine(std::size_t step) const;

    // The digits that stand in a column of the sum, top first.
    [[nodiscard]] std::vector<int> ColumnTerms(int column) const;
    // The steps whose digit takes a carry from the column to the right.
    [[nodiscard]] std::size_t StepsWithCarryIn() const;

private:
    [[nodiscard]] int CarryIntoLine(int line, int column) const;
    [[nodiscard]] int CarryIntoSum(int column) const;

    Shape shape_{};
    int multiplicand_ = 0;
    int multiplier_ = 0;
    std::vector<Digit> multiplicandDigits_;
    std::vector<Digit> multiplierDigits_;
    std::vector<Line> lines_;
    std::vector<Cell> cells_;
    std::vector<std::size_t> steps_;
};

}  // namespace tutor
