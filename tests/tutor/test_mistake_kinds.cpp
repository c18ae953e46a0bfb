#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/ScriptedRandom.h"
#include "support/WrittenMethod.h"
#include "tutor/Hints.h"
#include "tutor/Sheet.h"
#include "tutor/Tutor.h"

namespace {

using written::PowerOfTen;
using Step = written::Step;

bool OnesAre(int value, int digit) {
    return value >= 0 && value % 10 == digit;
}

// The kinds that explain the wrong digit typed, each with the numbers its
// message must give.
std::map<std::string, std::vector<int>> KindsFitting(int a, int b, const Step& step, int typed) {
    std::map<std::string, std::vector<int>> kinds;
    const int value = step.Value();
    const int carry = step.carry;
    if (carry > 0 && OnesAre(value - carry, typed)) {
        kinds["forgot-carry"] = {carry};
    }
    if (value >= 10 && typed == value / 10) {
        kinds["wrote-carry"] = {value / 10, value};
    }
    if (!step.multiplies) {
        int sum = carry;
        for (const int digit : step.unshifted) {
            sum += digit;
        }
        if (!step.unshifted.empty() && OnesAre(sum, typed)) {
            kinds["second-line-shift"] = {};
        }
        return kinds;
    }
    const int top = step.terms[0];
    const int by = step.terms[1];
    if (OnesAre(top + by, typed)) {
        kinds["added-not-multiplied"] = {top, by};
    }
    for (const char digit : std::to_string(a)) {
        if (digit - '0' != top && OnesAre((digit - '0') * by + carry, typed)) {
            kinds["other-top-digit"] = {top};
        }
    }
    for (const int slip : {top * (by - 1), top * (by + 1), (top - 1) * by, (top + 1) * by}) {
        if (OnesAre(slip + carry, typed)) {
            kinds["times-table"] = {top, by};
        }
    }
    // Each other digit of the multiplier that fits is an explanation of its own.
    std::set<int> otherBy;
    for (const char digit : std::to_string(b)) {
        if (digit - '0' != by && OnesAre(top * (digit - '0') + carry, typed)) {
            otherBy.insert(digit - '0');
        }
    }
    for (const int other : otherBy) {
        const std::string key = "other-multiplier-digit";
        kinds[otherBy.size() == 1 ? key : key + " by " + std::to_string(other)] = {by, other};
    }
    if (carry > 0 && OnesAre((top + carry) * by, typed)) {
        kinds["carry-before-multiplying"] = {top, by, carry};
    }
    if (carry > 0 && OnesAre(top + by + carry, typed)) {
        kinds["added-with-carry"] = {top, by, carry};
    }
    return kinds;
}

// Mistakes no kind names that write a digit a kind would explain as well,
// each with the kind that is the same mistake in other words, if any.
std::vector<std::string> CompetitorsFitting(int a, int b, const Step& step, int typed) {
    std::vector<std::string> sameAs;
    if (step.carry > 0 && typed == step.carry) {
        sameAs.emplace_back("carry coming in");
    }
    if (step.multiplies) {
        const int product = step.terms[0] * step.terms[1];
        if (product >= 10 && typed == product / 10) {
            sameAs.emplace_back("wrote-carry");
        }
        for (const int slip : {-2, -1, 1, 2}) {
            if (step.carry > 0 && OnesAre(product + slip + step.carry, typed)) {
                sameAs.emplace_back("times-table");
            }
        }
        return sameAs;
    }
    const int working = written::DigitCount(b);
    if (working > 1 && step.line == working + 1) {
        // The lines added right, each written straight under the first.
        int unshifted = 0;
        for (int line = 1; line <= working; ++line) {
            unshifted += written::LineValue(a, b, line);
        }
        if (typed == written::DigitAt(unshifted, step.column)) {
            sameAs.emplace_back("second-line-shift");
        }
    }
    for (const int term : step.terms) {
        if (step.terms.size() >= 2 && OnesAre(step.Value() - term, typed)) {
            sameAs.emplace_back("a digit left out");
        }
    }
    return sameAs;
}

// Whether one digit tells the one kind that fits from what else a child may
// have done.
bool NothingElseExplains(int a, int b, const std::string& kind, const Step& step, int typed) {
    const std::vector<std::string> competitors = CompetitorsFitting(a, b, step, typed);
    return std::all_of(competitors.begin(), competitors.end(),
                       [&](const std::string& sameAs) { return sameAs == kind; });
}

// What the first level of the step asks for: the terms, then the carry.
std::vector<int> FirstLevelNumbers(const Step& step) {
    std::vector<int> numbers = step.terms;
    if (step.carry > 0) {
        numbers.push_back(step.carry);
    }
    return numbers;
}

// Every exercise the default draw can produce that meets the digit counts.
std::vector<std::pair<int, int>> EveryExercise() {
    std::vector<std::pair<int, int>> exercises;
    for (int a = 100; a <= 299; ++a) {
        for (int b = 10; b <= 39; ++b) {
            const bool drawable = a < 200 || b % 10 <= 3;
            const int first = a * (b % 10);
            const int second = a * (b / 10);
            if (drawable && first >= 100 && first <= 999 && second >= 100 && second <= 999 &&
                a * b >= 1000 && a * b <= 9999) {
                exercises.emplace_back(a, b);
            }
        }
    }
    return exercises;
}

// Exercises of every shape, spread over its range by a fixed generator:
// multiplicands of M digits, multipliers of N digits 1 to 9.
std::vector<std::pair<int, int>> ExercisesOfEveryShape(int perShape) {
    std::vector<std::pair<int, int>> exercises;
    std::uint32_t state = 12345;
    const auto next = [&state](int below) {
        state = state * 1103515245U + 12345U;
        return static_cast<int>((state >> 8U) % static_cast<std::uint32_t>(below));
    };
    for (const tutor::Shape shape : tutor::AllShapes) {
        const int lowest = PowerOfTen(shape.multiplicandDigits - 1);
        for (int count = 0; count < perShape; ++count) {
            int multiplier = 0;
            for (int digit = 0; digit < shape.multiplierDigits; ++digit) {
                multiplier = multiplier * 10 + 1 + next(9);
            }
            exercises.emplace_back(lowest + next(9 * lowest), multiplier);
        }
    }
    return exercises;
}

}  // namespace

class TestMistakeKinds : public QObject {
    Q_OBJECT

private slots:
    void everyWrongDigitIsToldTruly_data();
    void everyWrongDigitIsToldTruly();
    void everyShapesWrongDigitsAreToldTruly_data();
    void everyShapesWrongDigitsAreToldTruly();
    void aSlipThenTheCarryIsNoForgottenCarry();
    void cleanupTestCase();

    // Outside the slots, so that Qt Test does not take it for a test.
private:  // NOLINT(readability-redundant-access-specifiers)
    // How the wrong digits were told, over the whole run: of the default's
    // exercises, and of those of every shape.
    struct Tally {
        int wrongDigits = 0;
        int named = 0;
        int notThat = 0;
    };
    static void CheckEveryWrongDigit(const tutor::TutorState& state, int a, int b, Tally& tally);
    static void Print(const char* what, const Tally& tally);
    Tally tally;
    Tally shapesTally;
};

void TestMistakeKinds::everyWrongDigitIsToldTruly_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    const std::vector<std::pair<int, int>> exercises = EveryExercise();
    QCOMPARE(exercises.size(), std::size_t{2841});
    for (const auto& [a, b] : exercises) {
        QTest::newRow(qPrintable(QString("%1 x %2").arg(a).arg(b))) << a << b;
    }
}

// A kind is named only when it alone explains the digit, and then what it
// says is what the digit shows; where several explain it, none is named
// and the entry is told "Not N." with the first level.
void TestMistakeKinds::everyWrongDigitIsToldTruly() {
    QFETCH(int, a);
    QFETCH(int, b);
    tutor::TutorState state;
    fakes::FakeWindow window;
    fakes::ScriptedRandom random;
    tutor::Tutor tutor(state, window, random);
    random.Script(fakes::EarlyDraw(a, b));
    tutor.ForgetLastExercise();
    tutor.MakeProblem();
    QCOMPARE(state.Multiplicand * 100 + state.Multiplier, a * 100 + b);

    CheckEveryWrongDigit(state, a, b, tally);
}

// The same rule on sheets of every shape: up to three lines of working,
// sums of three digits and a carry of 2, and cells that take the carry
// alone.
void TestMistakeKinds::everyShapesWrongDigitsAreToldTruly_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    const std::vector<std::pair<int, int>> exercises = ExercisesOfEveryShape(200);
    for (const auto& [a, b] : std::set(exercises.begin(), exercises.end())) {
        QTest::newRow(qPrintable(QString("%1 x %2").arg(a).arg(b))) << a << b;
    }
}

void TestMistakeKinds::everyShapesWrongDigitsAreToldTruly() {
    QFETCH(int, a);
    QFETCH(int, b);
    tutor::TutorState state;
    state.Sheet = tutor::Sheet(a, b);
    CheckEveryWrongDigit(state, a, b, shapesTally);
}

void TestMistakeKinds::CheckEveryWrongDigit(const tutor::TutorState& state, int a, int b,
                                            Tally& tally) {
    const std::vector<Step> steps = written::StepsOf(a, b);
    QCOMPARE(state.Sheet.StepCount(), steps.size());
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& model = steps[index];
        const auto step = static_cast<std::uint8_t>(tutor::FirstStep + index);
        const tutor::MistakeContext context = tutor::Hints::ContextOf(state, step);
        for (int typed = 0; typed <= 9; ++typed) {
            if (typed == model.Value() % 10) {
                continue;
            }
            ++tally.wrongDigits;
            const std::string where =
                "step " + std::to_string(step) + " typed " + std::to_string(typed);
            const auto fitting = KindsFitting(a, b, model, typed);
            const std::optional<tutor::Diagnosis> told =
                tutor::Hints::Diagnose(context, std::to_string(typed));
            if (fitting.empty()) {
                QVERIFY2(!told, where.c_str());
                continue;
            }
            QVERIFY2(told, where.c_str());
            if (fitting.size() > 1 ||
                !NothingElseExplains(a, b, fitting.begin()->first, model, typed)) {
                ++tally.notThat;
                QVERIFY2(!told->kind && told->Key() == "unclear", where.c_str());
                QVERIFY2(std::string_view(told->message.source).starts_with("Not %1. "),
                         where.c_str());
                std::vector<int> numbers{typed};
                const std::vector<int> firstLevel = FirstLevelNumbers(model);
                numbers.insert(numbers.end(), firstLevel.begin(), firstLevel.end());
                QVERIFY2(told->message.numbers == numbers, where.c_str());
                continue;
            }
            ++tally.named;
            const auto& [key, numbers] = *fitting.begin();
            std::string named = where;
            named += " named " + key;
            QVERIFY2(told->kind && told->Key() == key, named.c_str());
            QVERIFY2(told->message.numbers == numbers, named.c_str());
        }
    }
}

// 94 x 6: 9 x 6 + 2 = 56. A 4 is the carry forgotten, or 9 x 6 taken as
// 52 and the carry added: one digit cannot tell which.
void TestMistakeKinds::aSlipThenTheCarryIsNoForgottenCarry() {
    tutor::TutorState state;
    state.Sheet = tutor::Sheet(94, 6);
    const std::optional<tutor::Diagnosis> told =
        tutor::Hints::Diagnose(tutor::Hints::ContextOf(state, 2), "4");
    QVERIFY(told && !told->kind);
    QCOMPARE(fakes::English(told->message), "Not 4. Multiply 9 by 6, then add the carry 2.");
    // With a carry of 3 the slip would be 51: the carry forgotten is named.
    state.Sheet = tutor::Sheet(96, 6);
    QCOMPARE(tutor::Hints::Diagnose(tutor::Hints::ContextOf(state, 2), "4")->Key(),
             std::string_view("forgot-carry"));
}

void TestMistakeKinds::cleanupTestCase() {
    Print("the default's exercises", tally);
    Print("exercises of every shape", shapesTally);
}

void TestMistakeKinds::Print(const char* what, const Tally& tally) {
    if (tally.wrongDigits == 0) {
        return;
    }
    const auto share = [&tally](int count) {
        return QString::number(100.0 * count / tally.wrongDigits, 'f', 1);
    };
    qInfo().noquote() << what << tally.wrongDigits << "wrong single digits:" << share(tally.named)
                      << "% named," << share(tally.notThat)
                      << "% told \"Not N.\" with the first level";
}

QTEST_GUILESS_MAIN(TestMistakeKinds)
#include "test_mistake_kinds.moc"
