#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/ScriptedRandom.h"
#include "support/ShapeRows.h"
#include "support/WrittenMethod.h"
#include "tutor/Act.h"
#include "tutor/Exercises.h"
#include "tutor/Hints.h"
#include "tutor/Ladder.h"
#include "tutor/Sheet.h"
#include "tutor/Tutor.h"

using tutor::Carries;
using tutor::Label;
using tutor::Shape;
using tutor::Sheet;

Q_DECLARE_METATYPE(tutor::Carries)

namespace {

// A fixed seed keeps every run's draws the same.
class SeededSource final : public tutor::RandomSource {
public:
    explicit SeededSource(std::uint32_t seed) : engine_(seed) {}
    // The distribution includes both its bounds, hence n - 1: the result lies in 0 to n - 1, and n
    // must be at least 1.
    std::int16_t Random(std::int16_t n) override {
        ++draws_;
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n - 1)(engine_));
    }
    [[nodiscard]] long Draws() const { return draws_; }

private:
    std::mt19937 engine_;
    long draws_ = 0;
};

using written::DigitAt;
using written::DigitCount;

// The separator goes before every number but the first, and an empty list gives an empty text.
std::string Joined(const std::vector<int>& numbers, const std::string& between) {
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : between) + std::to_string(number);
    }
    return text;
}

// The words of every hint for a digit, from what stands in its column:
// digits of the multiplicand and multiplier, or the digits to add, and the
// carry. The same words as the written method says them.
struct Expected {
    // The three texts answer to levels 1, 2 and 3 of Hints::ForDigit, in this order.
    std::string whatToWorkOut;
    std::string working;
    std::string toWrite;
};

// Picks the wording by case: a product with or without a carry, a carry alone, a single digit with
// or without a carry, or a real addition. When multiplies is set, terms must hold exactly the
// multiplicand's digit and then the multiplier's.
Expected ExpectedHints(bool multiplies, const std::vector<int>& terms, int carry) {
    int total = carry;
    for (const int term : terms) {
        total += term;
    }
    if (multiplies) {
        // Replaces the sum from the loop, which means nothing for a product.
        total = terms[0] * terms[1] + carry;
    }
    // From 10 on the text splits the total: 26 gives "Write 6 and carry 2."
    const std::string write = total >= 10 ? "Write " + std::to_string(total % 10) + " and carry " +
                                                std::to_string(total / 10) + "."
                                          : "Write " + std::to_string(total) + ".";
    const std::string c = std::to_string(carry);
    if (multiplies) {
        const std::string a = std::to_string(terms[0]);
        const std::string b = std::to_string(terms[1]);
        const std::string product = std::to_string(terms[0] * terms[1]);
        if (carry == 0) {
            return {"Multiply " + a + " by " + b + ".", a + " × " + b + " = " + product, write};
        }
        // The working is told in two equations, product first and carry second. The tens of 95 x 9
        // read 9 x 9 = 81, then 81 + 4 = 85.
        return {"Multiply " + a + " by " + b + ", then add the carry " + c + ".",
                a + " × " + b + " = " + product + ", " + product + " + " + c + " = " +
                    std::to_string(total),
                write};
    }
    const std::string sum = std::to_string(total);
    // This happens at the left end of a line of working and can happen in the sum too: in 4321 x
    // 234 no line reaches the millions, and just the 1 carried there is written.
    if (terms.empty()) {
        return {"Only the carry " + c + " is left. Write it down.",
                "The carry " + c + " comes down.", write};
    }
    if (terms.size() == 1) {
        const std::string a = std::to_string(terms[0]);
        if (carry == 0) {
            return {"Only " + a + " is in this column. Bring it down.",
                    "Nothing to add, " + a + " comes down.", write};
        }
        return {"Add the carry " + c + " to " + a + ".", a + " + " + c + " = " + sum, write};
    }
    std::vector<int> shown = terms;
    // Commas part all but the last two digits, which get "and" between them: 8, 9 and 7.
    std::string list = Joined(std::vector<int>(terms.begin(), terms.end() - 1), ", ") + " and " +
                       std::to_string(terms.back());
    // The carry joins the numbers of the equation, which would not add up without it. In the
    // sentence it takes the place of the last item after two digits, as in "8, 5 and the carry 1",
    // but follows after "then" when there are three.
    if (carry > 0) {
        shown.push_back(carry);
        list = terms.size() == 2 ? Joined(terms, ", ") + " and the carry " + c
                                 : list + ", then the carry " + c;
    }
    return {"Add " + list + ".", Joined(shown, " + ") + " = " + sum, write};
}

// A run of the tutor on one shape and setting, or on the ladder.
struct Run {
    // The practice has to be set before MakeProblem, which chooses the shape and carries by it.
    // When the constructor ends, an exercise stands ready at its first step.
    explicit Run(tutor::Practice practice, std::uint32_t seed = 7) : random(seed) {
        state.Practice = practice;
        tutor.ForgetLastExercise();
        tutor.MakeProblem();
        tutor.BeginRun();
    }

    [[nodiscard]] tutor::Cell BoxOfStep() const {
        return state.Sheet.Cells()[state.Sheet.CellOfStep(state.Step)];
    }
    [[nodiscard]] std::string DigitOfStep() const {
        return std::to_string(state.Sheet.DigitOf(state.Sheet.CellOfStep(state.Step)));
    }
    // The wrong box: any other the sheet has.
    [[nodiscard]] tutor::Cell OtherBox() const {
        const std::size_t cell = state.Sheet.CellOfStep(state.Step);
        return state.Sheet.Cells()[cell == 0 ? 1 : 0];
    }
    void ChooseBox() { tutor.CellChosen(BoxOfStep()); }
    void Type(const std::string& text) {
        window.Type(BoxOfStep(), text);
        tutor.CellTextChanged(BoxOfStep(), text);
    }
    void WorkStep() {
        ChooseBox();
        Type(DigitOfStep());
    }
    void WorkToTheEnd() {
        while (state.Phase != tutor::Phase::Finished) {
            WorkStep();
        }
    }
    void Slip() { tutor.CellChosen(OtherBox()); }
    // Texts for the box of the step: "r" its right digit, "w" and "v" two
    // wrong ones, in any mix ("wr" is a wrong digit with the right one after).
    [[nodiscard]] std::string Entry(const QString& pattern) const {
        const int right = state.Sheet.DigitOf(state.Sheet.CellOfStep(state.Step));
        std::string text;
        for (const QChar c : pattern) {
            const int offset = c == 'r' ? 0 : c == 'w' ? 1 : 2;
            text += static_cast<char>('0' + (right + offset) % 10);
        }
        return text;
    }
    // Chooses the box of the step and leaves each text in it in turn.
    void TypeInTurn(const QStringList& patterns) {
        ChooseBox();
        for (const QString& pattern : patterns) {
            Type(Entry(pattern));
        }
    }

    // The tutor is built from references to the three members above it, so it has to stay the last
    // one.
    tutor::TutorState state;
    fakes::FakeWindow window;
    SeededSource random;
    tutor::Tutor tutor{state, window, random};
};

using fakes::AddShapeRows;

// The digits of each line of working and of the sum.
std::vector<std::size_t> LineLengths(const Sheet& sheet) {
    std::vector<std::size_t> lengths;
    for (const tutor::Line& line : sheet.Lines()) {
        lengths.push_back(line.digits.size());
    }
    return lengths;
}

// Whether a sheet of the room has the sheet's shape and lines as long as its, or longer.
bool RoomHolds(const std::vector<Sheet>& room, const Sheet& sheet) {
    return std::any_of(room.begin(), room.end(), [&sheet](const Sheet& roomy) {
        const std::vector<std::size_t> longest = LineLengths(roomy);
        const std::vector<std::size_t> lengths = LineLengths(sheet);
        return roomy.GetShape() == sheet.GetShape() &&
               std::equal(lengths.begin(), lengths.end(), longest.begin(),
                          [](std::size_t length, std::size_t most) { return length <= most; });
    });
}

std::string FactorsOf(const std::vector<Sheet>& room) {
    std::string text;
    for (const Sheet& sheet : room) {
        text +=
            std::to_string(sheet.Multiplicand()) + "x" + std::to_string(sheet.Multiplier()) + " ";
    }
    return text;
}

void AddShapeAndCarriesRows() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<Carries>("carries");
    for (const Shape shape : tutor::AllShapes) {
        for (const Carries carries : tutor::AllCarries) {
            const std::string name = tutor::ShapeName(shape) + " " + tutor::CarriesName(carries);
            QTest::newRow(name.c_str()) << shape << carries;
        }
    }
}

}  // namespace

class TestShapes : public QObject {
    Q_OBJECT

private slots:
    void specifiedSheet();
    void firstExerciseAvoidsNothing();
    void namesReadBack();
    void sheetsOfEveryShape_data() { AddShapeRows(); }
    void sheetsOfEveryShape();
    void generatorKeepsRangeAndCarries_data() { AddShapeAndCarriesRows(); }
    void generatorKeepsRangeAndCarries();
    void generatorEndsOnTheRarestSetting();
    void noCarryListHoldsEveryExercise_data() { AddShapeRows(); }
    void noCarryListHoldsEveryExercise();
    void noCarryDrawIsEven_data() { AddShapeRows(); }
    void noCarryDrawIsEven();
    void firstRungLeavesOutPlainExercises();
    void hintsAreTheArithmetic_data() { AddShapeRows(); }
    void hintsAreTheArithmetic();
    void sumColumnOfThreeLines();
    void shiftedLineIsNamedOnlyInTheSum();
    void boxHintsNameLineAndColumn();
    void exercisesAreWorkedToTheEnd_data() { AddShapeAndCarriesRows(); }
    void exercisesAreWorkedToTheEnd();
    void ladderMoves_data();
    void ladderMoves();
    void correctionsAreMarked_data();
    void correctionsAreMarked();
    void ladderHoldsAtTheTop();
    void ladderShowsEveryRung();
    void wholeLadderIsClimbed();
    void actsTellTheSheetsCellAndRung();
    void roomHoldsEveryExerciseOfTheSetting_data() { AddShapeAndCarriesRows(); }
    void roomHoldsEveryExerciseOfTheSetting();
    void roomOnTheLadderGrowsOnlyWithTheRung();
};

// 105 x 11 laid out as the specified grid numbers its boxes, Edit6..Edit15.
void TestShapes::specifiedSheet() {
    const Sheet sheet(105, 11);
    QCOMPARE(sheet.Cells().size(), std::size_t{10});
    const std::vector<tutor::Cell> cells{{1, 2}, {1, 1}, {1, 0}, {2, 3}, {2, 2},
                                         {2, 1}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
    QVERIFY(sheet.Cells() == cells);
    // Edit8, 7, 6, 11, 10, 9, 15, 14, 13, 12.
    const std::vector<std::size_t> steps{2, 1, 0, 5, 4, 3, 9, 8, 7, 6};
    for (std::size_t step = 1; step <= sheet.StepCount(); ++step) {
        QCOMPARE(sheet.CellOfStep(step), steps[step - 1]);
    }
    // The boxes' numbers, which their names Edit1..Edit15 carry: the factors'
    // five digits, then the cells line by line.
    const std::vector<tutor::FactorDigit> factors = sheet.FactorDigits();
    QCOMPARE(factors.size(), std::size_t{5});
    for (std::size_t digit = 0; digit < factors.size(); ++digit) {
        QCOMPARE(tutor::BoxNumberOf(sheet, factors[digit]), static_cast<int>(digit) + 1);
    }
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const int number = static_cast<int>(cell) + 6;
        QCOMPARE(tutor::BoxNumberOf(sheet, cells[cell]), number);
        QCOMPARE(tutor::CellNumbered(sheet, number), std::optional(cells[cell]));
    }
    QVERIFY(!tutor::CellNumbered(sheet, 5) && !tutor::CellNumbered(sheet, 16));
}

// A run's first exercise avoids no factor: a source that draws the top of
// every range poses 999 x 999 first, and then neither factor again.
void TestShapes::firstExerciseAvoidsNothing() {
    tutor::TutorState state;
    state.Practice = tutor::Practice::Fixed({{3, 3}, Carries::Any});
    fakes::FakeWindow window;
    fakes::ScriptedRandom top([](std::int16_t n) { return static_cast<std::int16_t>(n - 1); });
    tutor::Tutor tutor{state, window, top};
    tutor.ForgetLastExercise();
    tutor.MakeProblem();
    QCOMPARE(state.Sheet.Multiplicand(), 999);
    QCOMPARE(state.Sheet.Multiplier(), 999);
    tutor.MakeProblem();
    QVERIFY2(state.Sheet.Multiplicand() != 999 && state.Sheet.Multiplier() != 999,
             qPrintable(
                 QString("%1 x %2").arg(state.Sheet.Multiplicand()).arg(state.Sheet.Multiplier())));
}

// A shape's and a setting's name reads back as what it names, and a name
// of a shape out of the range reads as none.
void TestShapes::namesReadBack() {
    for (int multiplicand = 0; multiplicand <= 9; ++multiplicand) {
        for (int multiplier = 0; multiplier <= 9; ++multiplier) {
            const Shape shape{multiplicand, multiplier};
            const std::optional<Shape> read = tutor::ShapeNamed(tutor::ShapeName(shape));
            QCOMPARE(read.has_value(), shape.IsValid());
            QVERIFY(!read || *read == shape);
        }
    }
    QCOMPARE(tutor::ShapeName({3, 2}), std::string("3x2"));
    QVERIFY(!tutor::ShapeNamed("3x2 ") && !tutor::ShapeNamed("3X2") && !tutor::ShapeNamed(""));
    for (const Carries carries : tutor::AllCarries) {
        QCOMPARE(tutor::CarriesNamed(tutor::CarriesName(carries)), std::optional(carries));
    }
    QVERIFY(!tutor::CarriesNamed("Any") && !tutor::CarriesNamed(""));
}

// Every line holds its product's digits in its own columns, one further
// left per line, and the steps go right to left along each line, then the sum.
void TestShapes::sheetsOfEveryShape() {
    QFETCH(Shape, shape);
    SeededSource random(11);
    for (int draw = 0; draw < 300; ++draw) {
        const tutor::Factors factors = tutor::DrawExercise(shape, Carries::Any, {}, random);
        const Sheet sheet(factors.multiplicand, factors.multiplier);
        const std::string where =
            std::to_string(factors.multiplicand) + " x " + std::to_string(factors.multiplier);
        QVERIFY2(sheet.GetShape() == shape, where.c_str());
        const std::vector<written::Step> steps =
            written::StepsOf(factors.multiplicand, factors.multiplier);
        const int lines = shape.multiplierDigits;
        QCOMPARE(sheet.Lines().size(), static_cast<std::size_t>(lines == 1 ? 1 : lines + 1));
        std::size_t expectedCells = 0;
        for (int line = 1; line <= static_cast<int>(sheet.Lines().size()); ++line) {
            const bool sum = lines > 1 && line == lines + 1;
            const int value = written::LineValue(factors.multiplicand, factors.multiplier, line);
            QCOMPARE(sheet.LineOf(line).value, value);
            QCOMPARE(sheet.LineOf(line).shift, sum ? 0 : line - 1);
            expectedCells += static_cast<std::size_t>(DigitCount(value));
        }
        QCOMPARE(sheet.Cells().size(), expectedCells);
        QCOMPARE(sheet.StepCount(), expectedCells);

        std::set<std::size_t> seen;
        for (std::size_t step = 1; step <= sheet.StepCount(); ++step) {
            const std::size_t cell = sheet.CellOfStep(step);
            QVERIFY2(seen.insert(cell).second, where.c_str());
            const tutor::Cell& place = sheet.Cells()[cell];
            const tutor::Line& line = sheet.LineOf(place.line);
            QCOMPARE(static_cast<int>(sheet.DigitOf(cell)),
                     DigitAt(line.value, place.column - line.shift));
            // A factor has no digit left of its own, nor right of its ones.
            for (const int column : {place.column, -1}) {
                QCOMPARE(sheet.MultiplicandDigitAt(column), DigitAt(factors.multiplicand, column));
                QCOMPARE(sheet.MultiplierDigitAt(column), DigitAt(factors.multiplier, column));
            }
            if (step > 1) {
                const tutor::Cell& before = sheet.Cells()[sheet.CellOfStep(step - 1)];
                const bool along = before.line == place.line && before.column + 1 == place.column;
                const bool nextLine = before.line + 1 == place.line &&
                                      place.column == sheet.LineOf(place.line).shift &&
                                      sheet.StartsLine(step);
                QVERIFY2(along || nextLine, where.c_str());
            }
            QCOMPARE(sheet.StartsLine(step),
                     step == 1 || steps[step - 1].line != steps[step - 2].line);
        }
    }
}

// Each setting over many draws: within the shape's range, every multiplier
// digit 1..9, neither factor repeated, and the carries the setting asks for.
void TestShapes::generatorKeepsRangeAndCarries() {
    QFETCH(Shape, shape);
    QFETCH(Carries, carries);
    SeededSource random(
        static_cast<std::uint32_t>(shape.multiplicandDigits * 10 + shape.multiplierDigits));
    tutor::Factors last{};
    std::set<int> multiplicandDigits;
    std::set<int> multiplierDigits;
    int withCarries = 0;
    constexpr int Draws = 2000;
    for (int draw = 0; draw < Draws; ++draw) {
        const tutor::Factors factors = tutor::DrawExercise(shape, carries, last, random);
        const std::string where =
            std::to_string(factors.multiplicand) + " x " + std::to_string(factors.multiplier);
        QVERIFY2(DigitCount(factors.multiplicand) == shape.multiplicandDigits, where.c_str());
        QVERIFY2(DigitCount(factors.multiplier) == shape.multiplierDigits, where.c_str());
        QVERIFY2(factors.multiplicand != last.multiplicand, where.c_str());
        QVERIFY2(factors.multiplier != last.multiplier, where.c_str());
        const Sheet sheet(factors.multiplicand, factors.multiplier);
        const std::size_t carried = sheet.StepsWithCarryIn();
        for (int column = 0; column < shape.multiplierDigits; ++column) {
            QVERIFY2(DigitAt(factors.multiplier, column) != 0, where.c_str());
            multiplierDigits.insert(DigitAt(factors.multiplier, column));
        }
        multiplicandDigits.insert(DigitAt(factors.multiplicand, shape.multiplicandDigits - 1));
        if (carries == Carries::None) {
            QVERIFY2(carried == 0, where.c_str());
        }
        if (carries == Carries::Many) {
            QVERIFY2(2 * carried >= sheet.StepCount(), where.c_str());
        }
        withCarries += carried > 0 ? 1 : 0;
        last = factors;
    }
    // Uniform over the shape, nearly every exercise has a carry somewhere.
    if (carries == Carries::Any) {
        QCOMPARE(multiplicandDigits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(multiplierDigits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(withCarries > Draws / 2);
    }
    if (carries == Carries::None) {
        QVERIFY(multiplierDigits.size() > 1 && multiplicandDigits.size() > 1);
    }
}

// A source that answers every draw with 0 never meets a fitting exercise by
// chance: the search from a drawn place still finds one, every time.
void TestShapes::generatorEndsOnTheRarestSetting() {
    class Zeros final : public tutor::RandomSource {
    public:
        std::int16_t Random(std::int16_t /*n*/) override { return 0; }
    } zeros;
    for (const Shape shape : tutor::AllShapes) {
        for (const Carries carries : tutor::AllCarries) {
            tutor::Factors last{};
            // Three draws in a row, because the constant answers would lead the search to the same
            // place again; it must then pass over the factors it gave last time. Keeping last
            // across the draws is what tests this.
            for (int draw = 0; draw < 3; ++draw) {
                const tutor::Factors factors = tutor::DrawExercise(shape, carries, last, zeros);
                QVERIFY(factors.multiplicand != last.multiplicand &&
                        factors.multiplier != last.multiplier);
                QVERIFY(
                    tutor::HasCarries(Sheet(factors.multiplicand, factors.multiplier), carries));
                last = factors;
            }
        }
    }
}

// The list against every exercise of the shape tried in turn, where that
// takes under a second; 4x3's 6.5 million are checked one by one instead.
void TestShapes::noCarryListHoldsEveryExercise() {
    QFETCH(Shape, shape);
    const std::vector<tutor::Factors>& listed = tutor::ExercisesWithoutCarry(shape);
    std::set<std::pair<int, int>> exercises;
    for (const tutor::Factors factors : listed) {
        QVERIFY(exercises.insert({factors.multiplicand, factors.multiplier}).second);
        QCOMPARE(DigitCount(factors.multiplicand), shape.multiplicandDigits);
        QCOMPARE(DigitCount(factors.multiplier), shape.multiplierDigits);
        QVERIFY(tutor::HasCarries(Sheet(factors.multiplicand, factors.multiplier), Carries::None));
    }
    if (shape == Shape{4, 3}) {
        return;
    }
    std::set<std::pair<int, int>> found;
    for (int multiplicand = written::PowerOfTen(shape.multiplicandDigits - 1);
         multiplicand < written::PowerOfTen(shape.multiplicandDigits); ++multiplicand) {
        for (int multiplier = written::PowerOfTen(shape.multiplierDigits - 1);
             multiplier < written::PowerOfTen(shape.multiplierDigits); ++multiplier) {
            if (std::to_string(multiplier).find('0') == std::string::npos &&
                tutor::HasCarries(Sheet(multiplicand, multiplier), Carries::None)) {
                found.insert({multiplicand, multiplier});
            }
        }
    }
    QCOMPARE(exercises, found);
}

// Drawn with nothing to avoid, the multiplicand's leading digit and each
// multiplier digit come as often as they stand among the exercises without
// a carry: Pearson's chi-square below its 0.1 % point, for every shape.
void TestShapes::noCarryDrawIsEven() {
    QFETCH(Shape, shape);
    // Fixed, so that the test is not the one in a thousand that fails by chance.
    const auto seed =
        static_cast<std::uint32_t>(2027 + 10 * shape.multiplicandDigits + shape.multiplierDigits);
    qInfo("seed %u", seed);
    SeededSource random(seed);
    const std::vector<tutor::Factors>& exercises = tutor::ExercisesWithoutCarry(shape);
    // Per digit asked about: how often each value stands in the list, and is drawn.
    const auto digitsOf = [shape](tutor::Factors factors) {
        std::vector<int> digits{DigitAt(factors.multiplicand, shape.multiplicandDigits - 1)};
        for (int column = 0; column < shape.multiplierDigits; ++column) {
            digits.push_back(DigitAt(factors.multiplier, column));
        }
        return digits;
    };
    const std::size_t asked = 1 + static_cast<std::size_t>(shape.multiplierDigits);
    std::vector<std::array<double, 10>> listed(asked);
    std::vector<std::array<double, 10>> drawn(asked);
    for (const tutor::Factors factors : exercises) {
        const std::vector<int> digits = digitsOf(factors);
        for (std::size_t digit = 0; digit < asked; ++digit) {
            listed[digit][static_cast<std::size_t>(digits[digit])] += 1;
        }
    }
    constexpr int Draws = 20000;
    for (int draw = 0; draw < Draws; ++draw) {
        const std::vector<int> digits =
            digitsOf(tutor::DrawExercise(shape, Carries::None, {}, random));
        for (std::size_t digit = 0; digit < asked; ++digit) {
            drawn[digit][static_cast<std::size_t>(digits[digit])] += 1;
        }
    }
    for (std::size_t digit = 0; digit < asked; ++digit) {
        double chiSquare = 0;
        int values = 0;
        for (std::size_t value = 0; value < 10; ++value) {
            const double expected =
                Draws * listed[digit][value] / static_cast<double>(exercises.size());
            if (expected == 0) {
                QCOMPARE(drawn[digit][value], 0.0);
                continue;
            }
            QVERIFY(expected >= 5);
            chiSquare +=
                (drawn[digit][value] - expected) * (drawn[digit][value] - expected) / expected;
            ++values;
        }
        // The 0.1 % point by Wilson and Hilferty, z = 3.09.
        const double freedom = values - 1;
        const double cube = 1 - 2 / (9 * freedom) + 3.09 * std::sqrt(2 / (9 * freedom));
        const double critical = freedom * cube * cube * cube;
        const std::string where = "digit " + std::to_string(digit) + ": chi-square " +
                                  std::to_string(chiSquare) + " against " +
                                  std::to_string(critical);
        QVERIFY2(chiSquare < critical, where.c_str());
    }
}

// The first rung poses every exercise without a carry but the plain ones,
// and no other.
void TestShapes::firstRungLeavesOutPlainExercises() {
    const tutor::Rung& first = tutor::Rungs.front();
    QVERIFY(first.leavesOutPlain);
    std::set<std::pair<int, int>> expected;
    for (const tutor::Factors factors : tutor::ExercisesWithoutCarry(first.shape)) {
        if (!tutor::IsPlain(factors)) {
            expected.insert({factors.multiplicand, factors.multiplier});
        }
    }
    QCOMPARE(expected.size(), std::size_t{32});
    SeededSource random(5);
    std::set<std::pair<int, int>> drawn;
    tutor::Factors last{};
    for (int draw = 0; draw < 2000; ++draw) {
        last = tutor::DrawExercise(first.shape, first.carries, last, random, true);
        drawn.insert({last.multiplicand, last.multiplier});
    }
    QCOMPARE(drawn, expected);
    QVERIFY(std::none_of(tutor::Rungs.begin() + 1, tutor::Rungs.end(),
                         [](const tutor::Rung& rung) { return rung.leavesOutPlain; }));
}

// Every level of the digit hints at every step of a few hundred exercises per
// shape, against the arithmetic of place value.
void TestShapes::hintsAreTheArithmetic() {
    QFETCH(Shape, shape);
    SeededSource random(23);
    tutor::TutorState state;
    for (int exercise = 0; exercise < 300; ++exercise) {
        const tutor::Factors factors = tutor::DrawExercise(shape, Carries::Any, {}, random);
        state.Sheet = Sheet(factors.multiplicand, factors.multiplier);
        const std::vector<written::Step> steps =
            written::StepsOf(factors.multiplicand, factors.multiplier);
        QCOMPARE(steps.size(), state.Sheet.StepCount());
        for (std::size_t step = 1; step <= state.Sheet.StepCount(); ++step) {
            const written::Step& model = steps[step - 1];
            const tutor::Cell& cell = state.Sheet.Cells()[state.Sheet.CellOfStep(step)];
            QCOMPARE(cell, (tutor::Cell{model.line, model.column}));
            const Expected expected = ExpectedHints(model.multiplies, model.terms, model.carry);
            const tutor::Working working =
                tutor::Hints::WorkingOf(state, static_cast<std::uint8_t>(step));
            const std::string where = std::to_string(factors.multiplicand) + " x " +
                                      std::to_string(factors.multiplier) + " step " +
                                      std::to_string(step);
            QVERIFY2(fakes::English(tutor::Hints::ForDigit(working, 1)) == expected.whatToWorkOut,
                     (where + ": " + fakes::English(tutor::Hints::ForDigit(working, 1))).c_str());
            QVERIFY2(fakes::English(tutor::Hints::ForDigit(working, 2)) == expected.working,
                     (where + ": " + fakes::English(tutor::Hints::ForDigit(working, 2))).c_str());
            QVERIFY2(fakes::English(tutor::Hints::ForDigit(working, 3)) == expected.toWrite,
                     (where + ": " + fakes::English(tutor::Hints::ForDigit(working, 3))).c_str());
            // What the hints write is the cell's digit, and the sheet's.
            QCOMPARE(working.Digit(), model.digit);
            QCOMPARE(static_cast<int>(state.Sheet.DigitOf(state.Sheet.CellOfStep(step))),
                     model.digit);
        }
    }
}

// The reverse of CellOfStep, found by trying the steps from 1. The cell must be on the sheet,
// since finding it is what ends the loop.
std::size_t StepOf(const Sheet& sheet, tutor::Cell cell) {
    std::size_t step = 1;
    while (sheet.Cells()[sheet.CellOfStep(step)] != cell) {
        ++step;
    }
    return step;
}

// 997 x 999: three lines of 8973; the sum's thousands column holds 8, 9 and
// 7, and 2 is carried into it.
void TestShapes::sumColumnOfThreeLines() {
    tutor::TutorState state;
    state.Sheet = Sheet(997, 999);
    const auto step = static_cast<std::uint8_t>(StepOf(state.Sheet, {4, 3}));
    const tutor::Working working = tutor::Hints::WorkingOf(state, step);
    QCOMPARE(fakes::English(tutor::Hints::ForDigit(working, 1)),
             std::string("Add 8, 9 and 7, then the carry 2."));
    QCOMPARE(fakes::English(tutor::Hints::ForDigit(working, 2)), std::string("8 + 9 + 7 + 2 = 26"));
    QCOMPARE(fakes::English(tutor::Hints::ForDigit(working, 3)),
             std::string("Write 6 and carry 2."));
}

// 95 x 99: lines 855 and 855. The second line added unshifted is a
// mistake of the sum alone; in the first line's leftmost cell, which takes
// the carry 8 alone, the same digit names nothing.
void TestShapes::shiftedLineIsNamedOnlyInTheSum() {
    tutor::TutorState state;
    state.Sheet = Sheet(95, 99);
    const auto carryAlone = static_cast<std::uint8_t>(StepOf(state.Sheet, {1, 2}));
    QVERIFY(!tutor::Hints::MistakeIn(state, carryAlone, "6"));
    // The sum's hundreds: 8 + 5 + 1 carried is 14; 8 + 8 unshifted, with the carry, 17.
    const auto hundreds = static_cast<std::uint8_t>(StepOf(state.Sheet, {3, 2}));
    const std::optional<tutor::Message> named = tutor::Hints::MistakeIn(state, hundreds, "7");
    QVERIFY(named);
    QCOMPARE(fakes::English(*named),
             std::string("Each line starts one column further left. Add this column."));
}

// The line by its place and the column by its value, in the hints and in
// the names of the cells.
void TestShapes::boxHintsNameLineAndColumn() {
    const Sheet sheet(4321, 234);  // lines 17284, 12963, 8642; product 1011114
    const auto hint = [&sheet](std::size_t step, std::uint8_t level) {
        return fakes::English(tutor::Hints::ForBox(sheet, static_cast<std::uint8_t>(step), level));
    };
    const std::size_t thirdLine = 5 + 5 + 1;
    QCOMPARE(hint(thirdLine, 1), std::string("The third line starts under the hundreds."));
    QCOMPARE(hint(thirdLine, 2), std::string("Third line, hundreds column."));
    QCOMPARE(hint(thirdLine + 1, 1), std::string("Keep going left along the third line."));
    QCOMPARE(hint(thirdLine + 3, 2), std::string("Third line, hundred thousands column."));
    QCOMPARE(hint(thirdLine + 4, 1), std::string("Now add. The answer starts under the ones."));
    QCOMPARE(hint(sheet.StepCount(), 2), std::string("Answer line, millions column."));
    // The third line's second cell from the left, then the sum's leftmost.
    QCOMPARE(fakes::English(tutor::Hints::CellName(sheet, 11)),
             std::string("third line, ten thousands column"));
    QCOMPARE(fakes::English(tutor::Hints::CellName(sheet, 14)),
             std::string("answer line, millions column"));
}

// Worked right, every exercise of every shape and setting ends with full
// points at every step, and the next one is posed on the same shape.
void TestShapes::exercisesAreWorkedToTheEnd() {
    QFETCH(Shape, shape);
    QFETCH(Carries, carries);
    Run run(tutor::Practice::Fixed({shape, carries}));
    for (int exercise = 0; exercise < 5; ++exercise) {
        // The score runs on from one exercise to the next, so only the gain of this one is
        // compared.
        const std::int16_t before = run.state.Score;
        QCOMPARE(run.window.AnswerCount(), run.state.Sheet.Cells().size());
        QCOMPARE(run.window.QuestionCount(),
                 static_cast<std::size_t>(shape.multiplicandDigits + shape.multiplierDigits));
        run.WorkToTheEnd();
        // A step without mistakes earns 8 points; the ten steps of 105 x 11, for instance, would
        // bring 80.
        QCOMPARE(run.state.Score, static_cast<std::int16_t>(
                                      before + 8 * static_cast<int>(run.state.Sheet.StepCount())));
        QCOMPARE(run.window.Caption(Label::Msgs1), std::string("Problem completed! Well done!"));
        run.tutor.MakeProblem();
        QVERIFY(run.state.Sheet.GetShape() == shape);
        QVERIFY(tutor::HasCarries(run.state.Sheet, carries));
    }
    // With a fixed setting there is no ladder, so no level may be announced even after several
    // exercises.
    QVERIFY(run.window.AnnouncedLevels().empty());
}

void TestShapes::ladderMoves_data() {
    QTest::addColumn<QStringList>("exercises");
    QTest::addColumn<int>("rung");
    // "clean", "slip" (one wrong act), "slips" (two), "hint", "left" (New
    // problem before the end); each exercise is followed by New problem.
    QTest::newRow("three clean climb") << QStringList{"clean", "clean", "clean"} << 2;
    QTest::newRow("two clean do not") << QStringList{"clean", "clean"} << 1;
    QTest::newRow("one slip keeps an exercise clean") << QStringList{"slip", "clean", "slip"} << 2;
    QTest::newRow("two slips do not") << QStringList{"clean", "slips", "clean", "clean"} << 1;
    QTest::newRow("a hint does not") << QStringList{"clean", "hint", "clean", "clean"} << 1;
    QTest::newRow("an exercise left unfinished breaks the row")
        << QStringList{"clean", "clean", "left", "clean"} << 1;
    QTest::newRow("the row starts again after a climb")
        << QStringList{"clean", "clean", "clean", "clean", "clean"} << 2;
    QTest::newRow("six clean climb twice")
        << QStringList{"clean", "clean", "clean", "clean", "clean", "clean"} << 3;
    QTest::newRow("never down") << QStringList{"clean", "clean", "clean", "slips", "hint"} << 2;
    // A wrong digit put right in the first step, as a child does it.
    QTest::newRow("a wrong digit replaced by the right one, three times")
        << QStringList{"w r", "w r", "w r"} << 2;
    QTest::newRow("a wrong digit emptied, then the right one, three times")
        << QStringList{"w _ r", "w _ r", "w _ r"} << 2;
    QTest::newRow("a wrong digit taken out from behind the right one")
        << QStringList{"w r", "w wr r", "w r", "w r"} << 1;
    QTest::newRow("a wrong digit replaced by another wrong one")
        << QStringList{"w r", "w v r", "w r", "w r"} << 1;
    QTest::newRow("a slip put right and a wrong box")
        << QStringList{"w r", "w r box", "w r", "w r"} << 1;
}

void TestShapes::ladderMoves() {
    QFETCH(QStringList, exercises);
    QFETCH(int, rung);
    Run run(tutor::Practice::Ladder(1));
    for (const QString& exercise : exercises) {
        if (exercise.startsWith('w')) {
            QStringList entries = exercise.split(' ');
            if (entries.removeAll("box") > 0) {
                run.Slip();
            }
            run.TypeInTurn(entries.replaceInStrings("_", ""));
        }
        if (exercise == "slip" || exercise == "slips") {
            run.Slip();
        }
        if (exercise == "slips") {
            run.ChooseBox();
            run.Type("x");
        }
        if (exercise == "hint") {
            run.tutor.Hint();
        }
        if (exercise != "left") {
            run.WorkToTheEnd();
        }
        run.tutor.MakeProblem();
    }
    QCOMPARE(run.state.Practice.rung, rung);
    const tutor::Rung& expected = tutor::Rungs[static_cast<std::size_t>(rung - 1)];
    QVERIFY(run.state.Sheet.GetShape() == expected.shape);
    QVERIFY(tutor::HasCarries(run.state.Sheet, expected.carries));
}

void TestShapes::correctionsAreMarked_data() {
    QTest::addColumn<QStringList>("entries");  // as Run::Entry spells them, "" the empty box
    QTest::addColumn<QString>("corrections");  // per act: 1 a correction, 0 not
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("slips");
    QTest::newRow("replaced by the right digit") << QStringList{"w", "r"} << "0 1"
                                                 << "-1 4" << 1;
    QTest::newRow("emptied, then the right digit") << QStringList{"w", "", "r"} << "0 1 0"
                                                   << "-1 -1 4" << 1;
    QTest::newRow("the right digit after the wrong, the wrong taken out")
        << QStringList{"w", "wr", "r"} << "0 0 1"
        << "-1 -1 4" << 2;
    QTest::newRow("part of a wrong entry taken out, the rest replaced")
        << QStringList{"wv", "w", "r"} << "0 1 1"
        << "-1 -1 4" << 1;
    QTest::newRow("replaced by another wrong digit") << QStringList{"w", "v", "r"} << "0 0 1"
                                                     << "-1 -1 4" << 2;
    QTest::newRow("emptied, then another wrong digit")
        << QStringList{"w", "", "v", "r"} << "0 1 0 1"
        << "-1 -1 -1 4" << 2;
    QTest::newRow("right at once") << QStringList{"r"} << "0"
                                   << "4" << 0;
}

// A change that puts a wrong entry right is told on its act; it is scored
// as every change is, and the ladder counts it as no slip of its own.
void TestShapes::correctionsAreMarked() {
    QFETCH(QStringList, entries);
    QFETCH(QString, corrections);
    QFETCH(QString, points);
    QFETCH(int, slips);
    Run run(tutor::Practice::Ladder(1));
    static_cast<void>(run.window.TakeActs());
    run.TypeInTurn(entries);
    QStringList toldCorrections;
    QStringList toldPoints;
    for (const tutor::Act& act : run.window.TakeActs()) {
        if (act.kind == tutor::ActKind::DigitEntered) {
            toldCorrections << (act.correction ? "1" : "0");
            toldPoints << QString::number(act.points);
        }
    }
    QCOMPARE(toldCorrections.join(' '), corrections);
    QCOMPARE(toldPoints.join(' '), points);
    QCOMPARE(run.state.Practice.slips, slips);
}

// At the top the run goes on: its marks fill and start again, and nothing
// more is told than the run after each exercise. Reviews come between.
void TestShapes::ladderHoldsAtTheTop() {
    Run run(tutor::Practice::Ladder(9));
    int atTheTop = 0;
    while (atTheTop < 6) {
        const bool counts =
            run.state.Practice.rung == tutor::LastRung && !run.state.Practice.review;
        run.WorkToTheEnd();
        atTheTop += counts ? 1 : 0;
        run.tutor.MakeProblem();
    }
    while (run.state.Practice.review) {
        run.WorkToTheEnd();
        run.tutor.MakeProblem();
    }
    QCOMPARE(run.state.Practice.rung, tutor::LastRung);
    QVERIFY(run.state.Sheet.GetShape() == (Shape{4, 3}));
    QCOMPARE(run.window.Level(),
             std::string("Level 10 of 10: 4-digit by 3-digit numbers, with carrying"));
    const std::vector<std::string> told = run.window.AnnouncedLevels();
    QCOMPARE(told.front(), std::string("Level 9 of 10: 3-digit by 3-digit numbers, with carrying"));
    QCOMPARE(std::count(told.begin(), told.end(),
                        "Level 10! Now 4-digit by 3-digit numbers with carrying."),
             1);
    QCOMPARE(std::count(told.begin(), told.end(), "Top level: 3 of 3 in a row, keep going"), 2);
    QCOMPARE(told.back(), std::string("Top level: 3 of 3 in a row, keep going"));
    QCOMPARE(run.window.FilledMarks(), 0);
    QCOMPARE(run.window.Run(), std::string("Top level: 0 of 3 in a row, keep going"));
}

// The level shows as the run starts and is told once; each finished
// exercise fills a mark and tells the run, a hint empties them, a review
// (every fourth exercise) neither fills nor empties them and tells nothing,
// and a climb is told once, with its first exercise after any review, the
// marks empty again.
void TestShapes::ladderShowsEveryRung() {
    Run run(tutor::Practice::Ladder(3));
    const std::string three = "Level 3 of 10: 3-digit by 1-digit numbers, with carrying";
    QCOMPARE(run.window.Level(), three);
    QCOMPARE(run.window.Run(), std::string("0 of 3 towards level 4"));
    std::vector<std::string> told{three};
    int filled = 0;
    bool hinted = false;
    bool reviewed = false;
    while (run.state.Practice.rung == 3) {
        const bool review = run.state.Practice.review.has_value();
        reviewed = reviewed || review;
        const bool hint = !review && !hinted && filled == 1;
        if (hint) {
            run.tutor.Hint();
            hinted = true;
        }
        run.WorkToTheEnd();
        if (!review) {
            filled = hint ? 0 : filled + 1;
            told.push_back(std::to_string(filled) + " of 3 towards level 4");
        }
        QCOMPARE(run.window.FilledMarks(), filled);
        run.tutor.MakeProblem();
        if (run.state.Practice.review) {
            QVERIFY2(run.window.Level().starts_with("Review: "), run.window.Level().c_str());
        }
    }
    while (run.state.Practice.review) {
        run.WorkToTheEnd();
        run.tutor.MakeProblem();
    }
    QVERIFY(hinted && reviewed);
    QCOMPARE(run.window.Level(),
             std::string("Level 4 of 10: 2-digit by 2-digit numbers, no carrying"));
    QCOMPARE(run.window.FilledMarks(), 0);
    QCOMPARE(run.window.Run(), std::string("0 of 3 towards level 5"));
    told.emplace_back("Level 4! Now 2-digit by 2-digit numbers, no carrying.");
    QCOMPARE(run.window.AnnouncedLevels(), told);
    QCOMPARE(fakes::English(tutor::Hints::LevelOf(7, 10, tutor::Rungs[6])),
             std::string("Level 7 of 10: 3-digit by 2-digit numbers, lots of carrying"));
    QCOMPARE(fakes::English(tutor::Hints::ClimbedTo(7, tutor::Rungs[6])),
             std::string("Level 7! Now 3-digit by 2-digit numbers with lots of carrying."));
}

// The whole ladder climbed with clean exercises, reviews between them, as a
// learner meets it: each rung's level line and the sheets it poses, written
// out here, so that a rung changed in the tutor's table cannot agree with
// itself.
void TestShapes::wholeLadderIsClimbed() {
    struct Level {
        const char* line = nullptr;
        Shape shape;
    };
    const std::array<Level, 10> levels{{
        {"Level 1 of 10: 2-digit by 1-digit numbers, no carrying", {2, 1}},
        {"Level 2 of 10: 2-digit by 1-digit numbers, with carrying", {2, 1}},
        {"Level 3 of 10: 3-digit by 1-digit numbers, with carrying", {3, 1}},
        {"Level 4 of 10: 2-digit by 2-digit numbers, no carrying", {2, 2}},
        {"Level 5 of 10: 2-digit by 2-digit numbers, with carrying", {2, 2}},
        {"Level 6 of 10: 3-digit by 2-digit numbers, with carrying", {3, 2}},
        {"Level 7 of 10: 3-digit by 2-digit numbers, lots of carrying", {3, 2}},
        {"Level 8 of 10: 4-digit by 2-digit numbers, with carrying", {4, 2}},
        {"Level 9 of 10: 3-digit by 3-digit numbers, with carrying", {3, 3}},
        {"Level 10 of 10: 4-digit by 3-digit numbers, with carrying", {4, 3}},
    }};
    Run run(tutor::Practice::Ladder(1));
    for (const Level& level : levels) {
        for (int clean = 0; clean < tutor::CleanExercisesToClimb;) {
            if (!run.state.Practice.review) {
                QCOMPARE(run.window.Level(), std::string(level.line));
                QVERIFY2(run.state.Sheet.GetShape() == level.shape, level.line);
                const std::string line = level.line;
                const Carries carries = line.ends_with("no carrying")        ? Carries::None
                                        : line.ends_with("lots of carrying") ? Carries::Many
                                                                             : Carries::Any;
                QVERIFY2(tutor::HasCarries(run.state.Sheet, carries), level.line);
                ++clean;
            }
            run.WorkToTheEnd();
            run.tutor.MakeProblem();
        }
    }
    QCOMPARE(run.state.Practice.rung, tutor::LastRung);
}

// The act of a box on a larger sheet names its place on the paper, the
// factors' two rows counted, and the rung of the ladder it was on.
void TestShapes::actsTellTheSheetsCellAndRung() {
    Run run(tutor::Practice::Ladder(10));
    static_cast<void>(run.window.TakeActs());
    const std::size_t last = run.state.Sheet.StepCount();
    while (run.state.Step < last) {
        run.WorkStep();
    }
    run.ChooseBox();
    run.Type(run.DigitOfStep());
    const std::vector<tutor::Act> acts = run.window.TakeActs();
    QVERIFY(acts.size() >= 2);
    const tutor::Act& finishing = acts.back();
    QCOMPARE(finishing.kind, tutor::ActKind::DigitEntered);
    QVERIFY(finishing.finishes);
    QCOMPARE(finishing.rung, std::optional<int>(10));
    QCOMPARE(finishing.multiplicandDigits, 4);
    QCOMPARE(finishing.multiplierDigits, 3);
    // The sum's leftmost cell: the line after the three lines of working.
    const int sumColumns = static_cast<int>(run.state.Sheet.LineOf(4).digits.size());
    QVERIFY(finishing.cell == (tutor::Cell{4, sumColumns - 1}));
}

// One shape and setting keep one room from the first exercise on: a sheet
// of the shape whose lines are as long as the setting's longest, which some
// exercise reaches, line by line, and none passes.
void TestShapes::roomHoldsEveryExerciseOfTheSetting() {
    QFETCH(Shape, shape);
    QFETCH(Carries, carries);
    Run run(tutor::Practice::Fixed({shape, carries}));
    const std::vector<Sheet> room = run.window.Room();
    QCOMPARE(room.size(), std::size_t{1});
    QCOMPARE(room.front().GetShape(), shape);
    const std::vector<std::size_t> longest = LineLengths(room.front());
    std::vector<std::size_t> reached(longest.size(), 0);
    for (int exercise = 0; exercise < 200; ++exercise) {
        const Sheet& sheet = run.state.Sheet;
        const std::string where = std::to_string(sheet.Multiplicand()) + " x " +
                                  std::to_string(sheet.Multiplier()) + " in " + FactorsOf(room);
        QVERIFY2(FactorsOf(run.window.Room()) == FactorsOf(room), where.c_str());
        QVERIFY2(RoomHolds(room, sheet), where.c_str());
        const std::vector<std::size_t> lengths = LineLengths(sheet);
        for (std::size_t line = 0; line < lengths.size(); ++line) {
            reached[line] = std::max(reached[line], lengths[line]);
        }
        run.tutor.MakeProblem();
    }
    QCOMPARE(reached, longest);
}

// On the ladder the room holds every exercise, reviews of earlier rungs
// included, and changes only as the learner climbs: never between two
// exercises of one rung. With no option the room is the sheet itself.
void TestShapes::roomOnTheLadderGrowsOnlyWithTheRung() {
    Run specified(tutor::Practice{});
    QCOMPARE(FactorsOf(specified.window.Room()), FactorsOf({specified.state.Sheet}));

    Run run(tutor::Practice::Ladder(1));
    int reviews = 0;
    int rung = run.state.Practice.rung;
    std::string room = FactorsOf(run.window.Room());
    while (run.state.Practice.rung < tutor::LastRung || reviews < 3) {
        const Sheet& sheet = run.state.Sheet;
        const std::string where = "level " + std::to_string(run.state.Practice.rung) + ", " +
                                  std::to_string(sheet.Multiplicand()) + " x " +
                                  std::to_string(sheet.Multiplier()) + " in " + room;
        QVERIFY2(RoomHolds(run.window.Room(), sheet), where.c_str());
        if (run.state.Practice.rung == rung) {
            QCOMPARE(FactorsOf(run.window.Room()), room);
        }
        reviews += run.state.Practice.review ? 1 : 0;
        rung = run.state.Practice.rung;
        room = FactorsOf(run.window.Room());
        run.WorkToTheEnd();
        run.tutor.MakeProblem();
    }
    // Room for every rung below the last, whose reviews go back to any of them.
    QVERIFY2(RoomHolds(run.window.Room(), Sheet(99, 9)), room.c_str());
}

QTEST_GUILESS_MAIN(TestShapes)
#include "test_shapes.moc"
