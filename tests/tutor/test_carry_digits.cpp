#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "support/FakeWindow.h"
#include "support/ShapeRows.h"
#include "tutor/CarryDigits.h"
#include "tutor/Exercises.h"
#include "tutor/Hints.h"
#include "tutor/Ladder.h"
#include "tutor/Sheet.h"
#include "tutor/Tutor.h"

using tutor::CarryDigitsMode;
using tutor::CarryMark;
using tutor::Label;
using tutor::Shape;
using tutor::Sheet;

namespace {

constexpr std::uint32_t Seed = 31;

class SeededSource final : public tutor::RandomSource {
public:
    explicit SeededSource(std::uint32_t seed) : engine_(seed) {}
    std::int16_t Random(std::int16_t n) override {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n - 1)(engine_));
    }

private:
    std::mt19937 engine_;
};

// A carry as paper has it: the line it is written over (1.. the lines of
// working, then the sum), the column over which it stands, and its digit.
using PaperCarry = std::tuple<int, int, int>;

std::vector<int> DigitsFromOnes(int number) {
    std::vector<int> digits;
    for (; number > 0; number /= 10) {
        digits.push_back(number % 10);
    }
    return digits;
}

// The written method done by hand, column by column from the ones: each line
// multiplies the multiplicand by one digit of the multiplier and carries the
// tens on to its next column; the sum adds the shifted lines' digits in each
// column and carries the same way. Nothing of the sheet is used.
std::vector<PaperCarry> CarriesOnPaper(int multiplicand, int multiplier) {
    std::vector<PaperCarry> carries;
    const std::vector<int> top = DigitsFromOnes(multiplicand);
    const std::vector<int> bottom = DigitsFromOnes(multiplier);
    std::vector<std::vector<int>> shiftedLines;
    for (std::size_t line = 0; line < bottom.size(); ++line) {
        std::vector<int> written(line, 0);
        int carry = 0;
        for (std::size_t place = 0; place < top.size() || carry > 0; ++place) {
            const int value = (place < top.size() ? top[place] * bottom[line] : 0) + carry;
            written.push_back(value % 10);
            carry = value / 10;
            if (carry > 0) {
                carries.emplace_back(static_cast<int>(line) + 1, static_cast<int>(line + place) + 1,
                                     carry);
            }
        }
        shiftedLines.push_back(written);
    }
    if (bottom.size() > 1) {
        const int sumLine = static_cast<int>(bottom.size()) + 1;
        const auto columns = DigitsFromOnes(multiplicand * multiplier).size();
        int carry = 0;
        for (std::size_t column = 0; column < columns; ++column) {
            int value = carry;
            for (const std::vector<int>& written : shiftedLines) {
                value += column < written.size() ? written[column] : 0;
            }
            carry = value / 10;
            if (carry > 0) {
                carries.emplace_back(sumLine, static_cast<int>(column) + 1, carry);
            }
        }
    }
    return carries;
}

std::vector<PaperCarry> OnTheSheet(const std::vector<CarryMark>& marks) {
    std::vector<PaperCarry> carries;
    carries.reserve(marks.size());
    for (const CarryMark& mark : marks) {
        carries.emplace_back(mark.cell.line, mark.cell.column, mark.digit);
    }
    return carries;
}

// The position of a cell among the steps.
std::size_t StepOfCell(const Sheet& sheet, tutor::Cell cell) {
    for (std::size_t step = 1; step <= sheet.StepCount(); ++step) {
        if (sheet.Cells()[sheet.CellOfStep(step)] == cell) {
            return step;
        }
    }
    return 0;
}

// A run of the tutor in a practice mode, worked by a learner who makes no slip.
struct Run {
    Run(tutor::Practice practice, CarryDigitsMode mode) : random(Seed) {
        state.Practice = practice;
        state.CarryDigits.mode = mode;
        tutor.ForgetLastExercise();
        tutor.MakeProblem();
        tutor.BeginRun();
    }

    [[nodiscard]] tutor::Cell BoxOfStep() const {
        return state.Sheet.Cells()[state.Sheet.CellOfStep(state.Step)];
    }
    [[nodiscard]] tutor::Working WorkingOfStep() const {
        return state.Sheet.WorkingOf(state.Sheet.CellOfStep(state.Step));
    }
    void Type(const std::string& text) {
        window.Type(BoxOfStep(), text);
        tutor.CellTextChanged(BoxOfStep(), text);
    }
    void WorkStep() {
        tutor.CellChosen(BoxOfStep());
        Type(std::to_string(state.Sheet.DigitOf(state.Sheet.CellOfStep(state.Step))));
    }
    void WorkToTheEnd() {
        while (state.Phase != tutor::Phase::Finished) {
            WorkStep();
        }
    }
    // Up to the next step that adds a carry, chosen; false if none is left.
    bool ChooseNextCarryStep() {
        while (state.Phase != tutor::Phase::Finished && WorkingOfStep().carryIn == 0) {
            WorkStep();
        }
        if (state.Phase == tutor::Phase::Finished) {
            return false;
        }
        tutor.CellChosen(BoxOfStep());
        return true;
    }

    tutor::TutorState state;
    fakes::FakeWindow window;
    SeededSource random;
    tutor::Tutor tutor{state, window, random};
};

using fakes::AddShapeRows;

}  // namespace

class TestCarryDigits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo() << "seed" << Seed; }
    void carriesStandWherePaperHasThem_data() { AddShapeRows(); }
    void carriesStandWherePaperHasThem();
    void eachCarryShowsThenGreys_data() { AddShapeRows(); }
    void eachCarryShowsThenGreys();
    void namesTellTheCarryAndItsPlace();
    void tutorShowsAndTellsEachCarry_data() { AddShapeRows(); }
    void tutorShowsAndTellsEachCarry();
    void hintsPointAtTheWrittenCarry();
    void hiddenCarriesLeaveTheHintsAsTheyAre();
    void defaultProgramShowsNone();
    void fadingByLevel_data();
    void fadingByLevel();
    void fadingFollowsTheModel_data();
    void fadingFollowsTheModel();
};

// Every carry of many exercises of every shape stands over the column the
// written method carries into, in the line it is worked in, with its digit,
// on the side of its line that each school's layout writes it.
void TestCarryDigits::carriesStandWherePaperHasThem() {
    QFETCH(Shape, shape);
    SeededSource random(Seed);
    for (int draw = 0; draw < 300; ++draw) {
        const tutor::Factors factors = tutor::DrawExercise(shape, tutor::Carries::Many, {}, random);
        const Sheet sheet(factors.multiplicand, factors.multiplier);
        const std::string where =
            std::to_string(factors.multiplicand) + " x " + std::to_string(factors.multiplier);
        for (const tutor::CarryLayout& layout : tutor::CarryLayouts) {
            const std::vector<CarryMark> marks =
                tutor::CarriesWritten(sheet, sheet.StepCount(), layout);
            QVERIFY2(OnTheSheet(marks) == CarriesOnPaper(factors.multiplicand, factors.multiplier),
                     where.c_str());
            for (const CarryMark& mark : marks) {
                QVERIFY2(mark.side == layout.SideOf(sheet, mark.cell.line), layout.key);
            }
            QCOMPARE(marks.size(), sheet.StepsWithCarryIn());
        }
    }
}

// After each step, the carries of the steps done show, and a carry is grey
// exactly once the step of the box under it is done.
void TestCarryDigits::eachCarryShowsThenGreys() {
    QFETCH(Shape, shape);
    SeededSource random(Seed + 1);
    for (int draw = 0; draw < 50; ++draw) {
        const tutor::Factors factors = tutor::DrawExercise(shape, tutor::Carries::Any, {}, random);
        const Sheet sheet(factors.multiplicand, factors.multiplier);
        const std::string where =
            std::to_string(factors.multiplicand) + " x " + std::to_string(factors.multiplier);
        const std::vector<CarryMark> all =
            tutor::CarriesWritten(sheet, sheet.StepCount(), tutor::CarryLayouts.front());
        for (std::size_t done = 0; done <= sheet.StepCount(); ++done) {
            const std::vector<CarryMark> marks =
                tutor::CarriesWritten(sheet, done, tutor::CarryLayouts.front());
            std::size_t expected = 0;
            for (const CarryMark& mark : all) {
                // Written by the step before the one that takes it.
                expected += StepOfCell(sheet, mark.cell) - 1 <= done ? 1U : 0U;
            }
            QVERIFY2(marks.size() == expected, where.c_str());
            for (const CarryMark& mark : marks) {
                QVERIFY2(mark.used == (StepOfCell(sheet, mark.cell) <= done), where.c_str());
            }
        }
        QVERIFY2(
            std::all_of(all.begin(), all.end(), [](const CarryMark& mark) { return mark.used; }),
            where.c_str());
    }
}

void TestCarryDigits::namesTellTheCarryAndItsPlace() {
    // 295 x 23: 885 (5 x 3 carries 1, 9 x 3 + 1 carries 2), 590 one column
    // left (5 x 2 carries 1, 9 x 2 + 1 carries 1), and in the sum 8 + 9
    // carries 1 into the thousands.
    const Sheet sheet(295, 23);
    const std::vector<CarryMark> marks =
        tutor::CarriesWritten(sheet, sheet.StepCount(), tutor::CarryLayouts.front());
    std::vector<std::string> names;
    names.reserve(marks.size());
    for (const CarryMark& mark : marks) {
        names.push_back(fakes::English(mark.name));
    }
    const std::vector<std::string> expected{
        "Carry 1, above the tens of the first line.",
        "Carry 2, above the hundreds of the first line.",
        "Carry 1, above the hundreds of the second line.",
        "Carry 1, above the thousands of the second line.",
        "Carry 1, above the thousands of the answer line.",
    };
    QCOMPARE(names, expected);
}

// The window is shown the carries after each right digit, and told the one
// it just wrote; a slip shows nothing new.
void TestCarryDigits::tutorShowsAndTellsEachCarry() {
    QFETCH(Shape, shape);
    Run run(tutor::Practice::Fixed({shape, tutor::Carries::Many}), CarryDigitsMode::Shown);
    const Sheet& sheet = run.state.Sheet;
    QVERIFY(run.window.Carries().has_value());
    QVERIFY(run.window.Carries()->layout == tutor::CarryLayouts.front());
    QVERIFY(run.window.Carries()->marks.empty());
    std::vector<std::string> told;
    for (std::size_t step = 1; step <= sheet.StepCount(); ++step) {
        const int carry = run.WorkingOfStep().CarryOut();
        run.tutor.CellChosen(run.BoxOfStep());
        run.Type(std::to_string((sheet.DigitOf(sheet.CellOfStep(step)) + 1) % 10));
        QCOMPARE(run.window.Carries()->marks.size(),
                 tutor::CarriesWritten(sheet, step - 1, tutor::CarryLayouts.front()).size());
        run.Type(std::to_string(sheet.DigitOf(sheet.CellOfStep(step))));
        const tutor::CarrySheet& shown = *run.window.Carries();
        QVERIFY(shown.marks == tutor::CarriesWritten(sheet, step, tutor::CarryLayouts.front()));
        QCOMPARE(shown.written.has_value(), carry > 0);
        if (carry > 0) {
            told.push_back(fakes::English(shown.marks.at(*shown.written).name));
        }
    }
    QCOMPARE(run.window.WrittenCarries(), told);
    QCOMPARE(told.size(), sheet.StepsWithCarryIn());
}

// Where the carry is written over the box, the first hint and the named
// forgotten carry say so; the other levels stay as they are.
void TestCarryDigits::hintsPointAtTheWrittenCarry() {
    Run run(tutor::Practice::Fixed({{3, 2}, tutor::Carries::Many}), CarryDigitsMode::Shown);
    int pointed = 0;
    while (run.ChooseNextCarryStep()) {
        const tutor::Working working = run.WorkingOfStep();
        run.tutor.Hint();
        const std::string first = run.window.Caption(Label::Msgs2);
        QVERIFY2(first.find("written above") != std::string::npos, first.c_str());
        QVERIFY2(first.find("carry " + std::to_string(working.carryIn)) != std::string::npos,
                 first.c_str());
        run.tutor.Hint();
        QCOMPARE(run.window.Caption(Label::Msgs2),
                 fakes::English(tutor::Hints::ForDigit(working, 2)));
        if (working.multiplies) {
            // The working without the carry, alone of the kinds.
            const int forgot = (working.Value() - working.carryIn) % 10;
            run.Type(std::to_string(forgot));
            const std::string key(run.tutor.MistakeKey());
            run.tutor.Hint();
            if (key == "forgot-carry") {
                QCOMPARE(run.window.Caption(Label::Msgs2), "You forgot to add the carry " +
                                                               std::to_string(working.carryIn) +
                                                               " written above.");
                ++pointed;
            }
        }
        run.Type(std::to_string(working.Digit()));
    }
    QVERIFY(pointed > 0);
}

void TestCarryDigits::hiddenCarriesLeaveTheHintsAsTheyAre() {
    Run run(tutor::Practice::Fixed({{3, 2}, tutor::Carries::Many}), CarryDigitsMode::Hidden);
    QVERIFY(run.window.Carries().has_value());
    QVERIFY(!run.window.Carries()->layout.has_value());
    while (run.ChooseNextCarryStep()) {
        run.tutor.Hint();
        QCOMPARE(run.window.Caption(Label::Msgs2),
                 fakes::English(tutor::Hints::ForDigit(run.WorkingOfStep(), 1)));
        run.Type(std::to_string(run.WorkingOfStep().Digit()));
    }
    QVERIFY(!run.window.Carries()->layout.has_value());
    QVERIFY(run.window.Carries()->marks.empty());
    QVERIFY(run.window.WrittenCarries().empty());
}

// With no option the window never hears of carries, and the hints read as ever.
void TestCarryDigits::defaultProgramShowsNone() {
    Run run(tutor::Practice{}, CarryDigitsMode::Off);
    for (int exercise = 0; exercise < 5; ++exercise) {
        while (run.ChooseNextCarryStep()) {
            run.tutor.Hint();
            const std::string first = run.window.Caption(Label::Msgs2);
            QVERIFY2(first.find("written above") == std::string::npos, first.c_str());
            run.Type(std::to_string(run.WorkingOfStep().Digit()));
        }
        run.tutor.MakeProblem();
    }
    QVERIFY(!run.window.Carries().has_value());
}

void TestCarryDigits::fadingByLevel_data() {
    QTest::addColumn<int>("rung");
    QTest::addColumn<bool>("shown");
    for (int rung = tutor::FirstRung; rung <= tutor::LastRung; ++rung) {
        const std::string name = "level " + std::to_string(rung);
        QTest::newRow(name.c_str()) << rung << (rung <= tutor::LastLevelShowingCarries);
    }
}

// Before the learner model has heard the learner carry, fading shows the
// carries on levels 1 to 6 and none above; carries never shown are never
// said to be gone.
void TestCarryDigits::fadingByLevel() {
    QFETCH(int, rung);
    QFETCH(bool, shown);
    Run run(tutor::Practice::Ladder(rung), CarryDigitsMode::Fading);
    QCOMPARE(run.window.Carries()->layout.has_value(), shown);
    const std::string gone = fakes::English(tutor::Hints::CarriesGone());
    for (int exercise = 0; exercise < 3; ++exercise) {
        run.WorkToTheEnd();
        run.tutor.MakeProblem();
        QVERIFY(shown || !run.window.Carries()->layout.has_value());
        QVERIFY(shown || run.window.Caption(Label::Msgs2) != gone);
    }
}

// Once the model has heard the learner carry, it decides: a learner who
// carries right loses the carries, told once, as the model believes both
// carries mastered; one who forgets the carry at each first attempt keeps them.
void TestCarryDigits::fadingFollowsTheModel_data() {
    QTest::addColumn<bool>("forgetsCarries");
    QTest::newRow("carries right") << false;
    QTest::newRow("forgets every carry once") << true;
}

void TestCarryDigits::fadingFollowsTheModel() {
    QFETCH(bool, forgetsCarries);
    Run run(tutor::Practice::Fixed({{3, 2}, tutor::Carries::Many}), CarryDigitsMode::Fading);
    const std::string gone = fakes::English(tutor::Hints::CarriesGone());
    int told = 0;
    int shownExercises = 0;
    for (int exercise = 0; exercise < 8; ++exercise) {
        const bool shown = run.window.Carries()->layout.has_value();
        shownExercises += shown ? 1 : 0;
        // Gone for good once gone.
        QVERIFY(shown || exercise > 0);
        QVERIFY(shown == (shownExercises == exercise + 1));
        while (run.ChooseNextCarryStep()) {
            const tutor::Working working = run.WorkingOfStep();
            if (forgetsCarries) {
                run.Type(std::to_string((working.Value() - working.carryIn) % 10));
            }
            run.Type(std::to_string(working.Digit()));
        }
        run.tutor.MakeProblem();
        told += run.window.Caption(Label::Msgs2) == gone ? 1 : 0;
    }
    qInfo() << "carries shown in" << shownExercises << "of 8 exercises";
    QCOMPARE(run.state.Model.HasMasteredCarrying(), !forgetsCarries);
    QCOMPARE(told, forgetsCarries ? 0 : 1);
    QVERIFY(forgetsCarries ? shownExercises == 8 : shownExercises < 8);
}

QTEST_APPLESS_MAIN(TestCarryDigits)
#include "test_carry_digits.moc"
