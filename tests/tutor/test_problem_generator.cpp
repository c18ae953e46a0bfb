/*
 * Checks how MakeProblem arrives at an exercise: what it accepts, what it turns down, which Random
 * calls it makes and what happens when a whole cycle of draws fails. The random source decides
 * what a test can see: ClockRandom gives real draws, ScriptedRandom plays a chosen one, and
 * RejectingRandom makes draw after draw fail while it records them. The tutor writes its digits
 * into the TutorState, which the tests and RejectingRandom read directly, and shows the accepted
 * exercise in the fake window. Values the tutor must avoid are put into LastMultiplicand and
 * LastMultiplier before the call.
 */
#include <QTest>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/ScriptedRandom.h"
#include "support/SeedBoxes.h"
#include "tutor/ClockRandom.h"
#include "tutor/Tutor.h"

using tutor::Label;

namespace {

// Positions count from 1: three digits of the multiplicand, then two of the multiplier, so 123 x
// 12 gives "12312". QuestionText yields the same form from the window, which lets the two be
// compared.
std::string DigitsOf(const tutor::DigitRow<5>& digits) {
    std::string text;
    for (std::size_t position = 1; position <= 5; ++position) {
        text += static_cast<char>('0' + digits[position]);
    }
    return text;
}

// Whether the line of the sheet has N digits and they spell its value.
template <std::size_t N>
bool RowSpells(const tutor::Line& line, int value) {
    const std::string text = std::to_string(value);
    // The lengths are compared first, so that a value such as 1008 with N = 3 fails here and the
    // loop below never reads past the shorter of the two.
    if (text.size() != N || line.digits.size() != N) {
        return false;
    }
    for (std::size_t position = 1; position <= N; ++position) {
        if (line.digits[position - 1] != text[position - 1] - '0') {
            return false;
        }
    }
    return true;
}

// Rejects every draw of a cycle while narrowing becomes visible in the
// digits: the source knows where a draw starts (its first Random(10)) and
// answers each Random(2) of a draw in turn from 1, 1, 0. As draw k + 1
// starts it notes the digits draw k ended with and the n of each of its calls.
class RejectingRandom final : public tutor::RandomSource {
public:
    struct Draw {
        std::string digits;
        std::string asked;  // the n of each Random call, in order, spaced
    };

    // Must be given the same state that the tutor under test writes to, and that state has to
    // outlive this object, as only a reference is kept.
    explicit RejectingRandom(const tutor::TutorState& state) : state_(state) {}

    std::int16_t Random(std::int16_t n) override {
        // A draw opens with five Random(10) calls in a row and ends with some other n, so a 10
        // that follows anything else marks a new draw. previous_ starts at 0, which makes the very
        // first call count as well.
        if (n == 10 && previous_ != 10) {
            if (started_) {
                // Taken before asked_ is cleared and before the tutor gets the first answer of the
                // new draw, while the state still has the old digits.
                draws_.push_back(CurrentDraw());
            }
            started_ = true;
            asked_.clear();
            binaryDraws_ = 0;
        }
        previous_ = n;
        asked_ += (asked_.empty() ? "" : " ") + std::to_string(n);
        // These answers lead to draws that fail: 299 x 10 and 109 x 20 have no first partial
        // product, and 199 x 9 = 1791 is too long. The third Random(2) of a draw gives 0 so that
        // the narrowed units digit shows: at k = 57001 the digits go from 10929 to 10920.
        switch (n) {
            case 10:
                return 9;
            case 2:
                return binaryDraws_++ < 2 ? 1 : 0;
            case 9:
                return 8;
            default:
                return 0;
        }
    }

    // draws_[k] is draw k, for every draw whose successor has begun.
    [[nodiscard]] const std::vector<Draw>& Draws() const { return draws_; }
    // Reads the digits as they stand at the moment of the call, so it gives a whole draw only once
    // the last digit of that draw is set.
    [[nodiscard]] Draw CurrentDraw() const { return {DigitsOf(state_.Digits), asked_}; }

private:
    const tutor::TutorState& state_;
    std::vector<Draw> draws_;
    std::string asked_;
    std::int16_t previous_ = 0;
    bool started_ = false;
    int binaryDraws_ = 0;
};

// Each draw of a whole rejected cycle, in draw order.
const std::vector<RejectingRandom::Draw>& DrawsOfOneRejectedCycle() {
    // Worked out at the first call and kept, so the rows of the table share one run of 65001
    // draws.
    static const std::vector<RejectingRandom::Draw> draws = [] {
        tutor::TutorState state;
        fakes::FakeWindow window;
        RejectingRandom random(state);
        tutor::Tutor tutor(state, window, random);
        // Makes every draw fail: 109 would pass between k = 50001 and 57000,
        // and the fixed family always has the multiplier 32.
        state.LastMultiplicand = 109;
        state.LastMultiplier = 32;
        std::vector<RejectingRandom::Draw> cycle;
        window.OnMessage([&] {
            // Only the first message of the report is acted on. The last draw has no successor to
            // record it, so it is added by hand. With 999 as the last multiplier, 148 x 32 is no
            // longer a repeat, and the next cycle ends at its fixed family, which lets MakeProblem
            // return.
            if (window.Messages().size() == 1) {
                cycle = random.Draws();
                cycle.push_back(random.CurrentDraw());
                state.LastMultiplier = 999;
            }
        });
        tutor.MakeProblem();
        return cycle;
    }();
    return draws;
}

class Generator {
public:
    explicit Generator(tutor::RandomSource& random) : tutor_(state, window, random) {
        tutor_.ForgetLastExercise();
    }

    tutor::TutorState state;
    fakes::FakeWindow window;
    tutor::Tutor& tutor() { return tutor_; }

private:
    // Built from state and window, so it must stay declared after both.
    tutor::Tutor tutor_;
};

std::string QuestionText(const fakes::FakeWindow& window) {
    std::string text;
    for (std::size_t place = 0; place < window.QuestionCount(); ++place) {
        text += window.Question(place);
    }
    return text;
}

}  // namespace

class TestProblemGenerator : public QObject {
    Q_OBJECT

private slots:
    void everyExerciseHasTheRightShape();
    void realGeneratorCoversItsRange_data();
    void realGeneratorCoversItsRange();
    void realExercisesReachEveryFamily();
    void drawIsJudged_data();
    void drawIsJudged();
    void randomCallsFollowTheDraw_data();
    void randomCallsFollowTheDraw();
    void narrowingTakesEffectInOrder_data();
    void narrowingTakesEffectInOrder();
    void exhaustedCycleReportsAndStartsAgain();
};

void TestProblemGenerator::everyExerciseHasTheRightShape() {
    tutor::ClockRandom random;
    // A fixed seed makes a failure come back at the same call.
    random.Seed(20261222);
    Generator generator(random);
    auto& state = generator.state;
    int lastMultiplicand = 0;
    int lastMultiplier = 0;

    for (int call = 0; call < 20000; ++call) {
        // What the exercise before left must go, from its first on.
        if (call > 0) {
            generator.window.Type(fakes::SeedCell(9), "7");
            generator.window.SetAnswerEnabled(fakes::SeedCell(12), false);
        }
        generator.tutor().MakeProblem();
        const std::string exercise = std::to_string(state.Multiplicand) + " x " +
                                     std::to_string(state.Multiplier) + " at call " +
                                     std::to_string(call);
        const char* where = exercise.c_str();

        QVERIFY2(state.Multiplicand >= 100 && state.Multiplicand <= 299, where);
        QVERIFY2(state.Digits[4] >= 1 && state.Digits[4] <= 3, where);
        // With a units digit of 3 even 299 gives 897, still three digits; a 4 would take 250 and
        // above to 1000 or more.
        QVERIFY2(state.Multiplicand < 200 || state.Digits[5] <= 3, where);
        const tutor::Line& partial1 = state.Sheet.LineOf(1);
        const tutor::Line& partial2 = state.Sheet.LineOf(2);
        const tutor::Line& product = state.Sheet.LineOf(3);
        QVERIFY2(partial1.value == state.Digits[5] * state.Multiplicand, where);
        QVERIFY2(partial2.value == state.Digits[4] * state.Multiplicand, where);
        QVERIFY2(product.value == state.Multiplicand * state.Multiplier, where);
        QVERIFY2(RowSpells<3>(partial1, partial1.value), where);
        QVERIFY2(RowSpells<3>(partial2, partial2.value), where);
        QVERIFY2(RowSpells<4>(product, product.value), where);
        // Compared with the test's own record of the exercise before; at the first call that is 0,
        // which no exercise can equal.
        QVERIFY2(state.Multiplicand != lastMultiplicand, where);
        QVERIFY2(state.Multiplier != lastMultiplier, where);
        QVERIFY2(state.LastMultiplicand == state.Multiplicand, where);
        QVERIFY2(state.LastMultiplier == state.Multiplier, where);
        QCOMPARE(QuestionText(generator.window), DigitsOf(state.Digits));
        // Three boxes for each partial product and four for the product. Box 12 was disabled
        // before the call, so its place in this list shows that it was enabled again.
        QCOMPARE(generator.window.EnabledBoxes(), std::string("6 7 8 9 10 11 12 13 14 15"));
        QVERIFY2(generator.window.AnswerText(fakes::SeedCell(9)).empty(), where);
        QCOMPARE(state.Step, std::uint8_t{1});
        QCOMPARE(state.Phase, tutor::Phase::ChooseBox);
        QCOMPARE(generator.window.Caption(Label::Msgs1), std::string("Now try this one...."));
        QCOMPARE(generator.window.Caption(Label::Msgs2), std::string());
        lastMultiplicand = state.Multiplicand;
        lastMultiplier = state.Multiplier;
    }
    // A message would mean that a whole cycle of draws had failed, which must not happen in 20000
    // real exercises.
    QVERIFY(generator.window.Messages().empty());
}

void TestProblemGenerator::realGeneratorCoversItsRange_data() {
    QTest::addColumn<int>("n");
    // Every n the tutor asks for.
    for (const int n : {2, 3, 4, 9, 10}) {
        QTest::newRow(qPrintable(QString("Random(%1)").arg(n))) << n;
    }
}

// Seeded from the clock as the program is. In 1000 draws a fair generator
// misses a value of 0..n-1 with odds of at most 10 x 0.9^1000, below 1e-44,
// so a miss means the generator is not fair.
void TestProblemGenerator::realGeneratorCoversItsRange() {
    QFETCH(int, n);
    tutor::ClockRandom random;
    random.Randomize();
    std::vector<int> seen(static_cast<std::size_t>(n));
    for (int draw = 0; draw < 1000; ++draw) {
        const std::int16_t value = random.Random(static_cast<std::int16_t>(n));
        // A failed check leaves the function, so a value out of range never becomes an index
        // below.
        QVERIFY2(value >= 0 && value < n, qPrintable(QString::number(value)));
        ++seen[static_cast<std::size_t>(value)];
    }
    for (std::size_t value = 0; value < seen.size(); ++value) {
        QVERIFY2(seen[value] > 0, qPrintable(QString("%1 never drawn").arg(value)));
    }
}

// The rarest of these, a multiplier's units digit 9 (only 100..111 allow
// it), comes in about 1 exercise of 117; its odds of missing all of 10000
// exercises are below 1e-30, and those of the others far lower.
void TestProblemGenerator::realExercisesReachEveryFamily() {
    tutor::ClockRandom random;
    random.Randomize();
    Generator generator(random);
    std::set<int> hundreds;
    std::set<int> multiplierTens;
    std::set<int> multiplierUnits;
    for (int call = 0; call < 10000; ++call) {
        generator.tutor().MakeProblem();
        hundreds.insert(generator.state.Digits[1]);
        multiplierTens.insert(generator.state.Digits[4]);
        multiplierUnits.insert(generator.state.Digits[5]);
    }
    // Whole sets are compared, so a digit that should not occur fails the test just as a missing
    // one does.
    QCOMPARE(hundreds, (std::set<int>{1, 2}));
    QCOMPARE(multiplierTens, (std::set<int>{1, 2, 3}));
    QCOMPARE(multiplierUnits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void TestProblemGenerator::drawIsJudged_data() {
    QTest::addColumn<int>("lastMultiplicand");
    QTest::addColumn<int>("lastMultiplier");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("first call avoids nothing") << 999 << 999 << 123 << 12 << true;
    QTest::newRow("first partial product 999 is kept") << 999 << 999 << 111 << 19 << true;
    QTest::newRow("first partial product 1008 is too long") << 999 << 999 << 112 << 19 << false;
    QTest::newRow("units digit 0 gives no first partial product")
        << 999 << 999 << 150 << 20 << false;
    // The multiplier 21 differs from 12, so only the repeated 123 can cause the rejection; the
    // next row does the same for the multiplier.
    QTest::newRow("repeated multiplicand") << 123 << 21 << 123 << 12 << false;
    QTest::newRow("repeated multiplier") << 321 << 12 << 123 << 12 << false;
    QTest::newRow("both differ from the exercise before") << 124 << 13 << 123 << 12 << true;
    QTest::newRow("two hundreds with a small units digit") << 999 << 999 << 233 << 13 << true;
    // The partial products are both 897 and the product is 9867, so each still fits its line.
    QTest::newRow("largest exercise there is") << 999 << 999 << 299 << 33 << true;
}

void TestProblemGenerator::drawIsJudged() {
    QFETCH(int, lastMultiplicand);
    QFETCH(int, lastMultiplier);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(bool, accepted);

    fakes::ScriptedRandom random;
    Generator generator(random);
    // Set after the Generator is built, because its constructor makes the tutor forget the last
    // exercise.
    generator.state.LastMultiplicand = static_cast<std::int16_t>(lastMultiplicand);
    generator.state.LastMultiplier = static_cast<std::int16_t>(lastMultiplier);
    std::vector<std::int16_t> script = fakes::EarlyDraw(multiplicand, multiplier);
    // If the first draw is turned down, the tutor goes on to 145 x 23, which passes in each row:
    // its lines are 435, 290 and 3335, and neither number is among the last ones. The exercise
    // that results thus tells how the first draw was judged.
    const std::vector<std::int16_t> fallbackDraw = fakes::EarlyDraw(145, 23);
    script.insert(script.end(), fallbackDraw.begin(), fallbackDraw.end());
    random.Script(script);

    generator.tutor().MakeProblem();

    const int expectedMultiplicand = accepted ? multiplicand : 145;
    const int expectedMultiplier = accepted ? multiplier : 23;
    QCOMPARE(generator.state.Multiplicand, expectedMultiplicand);
    QCOMPARE(generator.state.Multiplier, expectedMultiplier);
    QVERIFY(generator.window.Messages().empty());
}

void TestProblemGenerator::randomCallsFollowTheDraw_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<std::vector<std::int16_t>>("asked");

    QTest::newRow("one hundred and more")
        << 123 << 12 << std::vector<std::int16_t>{10, 10, 10, 10, 10, 2, 3};
    // The extra Random(3) and Random(4) draw the multiplier again, as the units digit may be at
    // most 3 from two hundred on.
    QTest::newRow("two hundred and more redraws the multiplier")
        << 233 << 13 << std::vector<std::int16_t>{10, 10, 10, 10, 10, 2, 3, 3, 4};
}

void TestProblemGenerator::randomCallsFollowTheDraw() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(std::vector<std::int16_t>, asked);

    fakes::ScriptedRandom random;
    Generator generator(random);
    random.Script(fakes::EarlyDraw(multiplicand, multiplier));

    generator.tutor().MakeProblem();

    QCOMPARE(generator.state.Multiplicand, multiplicand);
    QCOMPARE(generator.state.Multiplier, multiplier);
    QCOMPARE(random.Asked(), asked);
}

void TestProblemGenerator::narrowingTakesEffectInOrder_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("asked");

    // Each string adds one call to the one before, because a narrowing stays in force when the
    // next begins. Fixing a digit adds none: from k = 60001 the tens are 2, yet the calls are the
    // same as at 60000.
    const QString free = "10 10 10 10 10 2 3 3 4";
    const QString hundredsFixed = "10 10 10 10 10 2 3";
    const QString tensNarrowed = hundredsFixed + " 3";
    const QString multiplierTensNarrowed = tensNarrowed + " 2";
    const QString multiplierUnitsNarrowed = multiplierTensNarrowed + " 2";
    const QString family = multiplierUnitsNarrowed + " 9";
    // The rows mostly come in pairs around a limit, such as 30000 and 30001, so that a limit moved
    // by a single draw is noticed.
    QTest::newRow("first draw") << 0 << "29910" << free;
    QTest::newRow("last draw free to reach two hundred") << 30000 << "29910" << free;
    QTest::newRow("hundreds fixed at 1") << 30001 << "19919" << hundredsFixed;
    QTest::newRow("last draw with any tens digit") << 50000 << "19919" << hundredsFixed;
    QTest::newRow("tens drawn from 0..2") << 50001 << "10919" << tensNarrowed;
    QTest::newRow("last draw with any multiplier tens") << 55000 << "10919" << tensNarrowed;
    QTest::newRow("multiplier tens drawn from 1..2") << 55001 << "10929" << multiplierTensNarrowed;
    QTest::newRow("last draw with any multiplier units")
        << 57000 << "10929" << multiplierTensNarrowed;
    QTest::newRow("multiplier units drawn from 0..1")
        << 57001 << "10920" << multiplierUnitsNarrowed;
    QTest::newRow("last draw with tens from 0..2") << 60000 << "10920" << multiplierUnitsNarrowed;
    QTest::newRow("tens fixed at 2") << 60001 << "12920" << multiplierUnitsNarrowed;
    QTest::newRow("last draw before the fixed family")
        << 64000 << "12920" << multiplierUnitsNarrowed;
    // The 8 that answers Random(9) becomes the last digit of 148. The calls before it are still
    // made, though the family replaces their digits.
    QTest::newRow("fixed family 14d x 32") << 64001 << "14832" << family;
    QTest::newRow("last draw of the cycle") << 65000 << "14832" << family;
}

// The digits alone cannot tell Random(2) from Random(3) where the source
// answers both with 0; the n of each call can.
void TestProblemGenerator::narrowingTakesEffectInOrder() {
    QFETCH(int, k);
    QFETCH(QString, digits);
    QFETCH(QString, asked);

    const std::vector<RejectingRandom::Draw>& draws = DrawsOfOneRejectedCycle();
    // k runs from 0 to 65000, both included. The check also guards the index below, since a
    // failure leaves the function.
    QCOMPARE(draws.size(), std::size_t{65001});
    const RejectingRandom::Draw& draw = draws[static_cast<std::size_t>(k)];
    QCOMPARE(QString::fromStdString(draw.digits), digits);
    QCOMPARE(QString::fromStdString(draw.asked), asked);
}

void TestProblemGenerator::exhaustedCycleReportsAndStartsAgain() {
    tutor::TutorState state;
    fakes::FakeWindow window;
    RejectingRandom rejecting(state);
    fakes::ScriptedRandom accepting;
    // Lets one tutor change its source in the middle of MakeProblem. current has to be set before
    // the first call, as it starts as null.
    struct Switchable final : tutor::RandomSource {
        tutor::RandomSource* current = nullptr;
        std::int16_t Random(std::int16_t n) override { return current->Random(n); }
    } random;
    tutor::Tutor tutor(state, window, random);

    // The exercise before has no digit of the report's 148 32 in its first
    // partial product, 795, which lies next to the draw's digits: a report
    // that read past them would show.
    random.current = &accepting;
    accepting.Script(fakes::EarlyDraw(265, 13));
    tutor.ForgetLastExercise();
    tutor.MakeProblem();
    // Every draw of the rejecting source then fails, as in a whole cycle.
    state.LastMultiplicand = 109;
    state.LastMultiplier = 32;
    // Traces of the old exercise, to show below what MakeProblem has and has not cleared by the
    // time it reports.
    window.Type(fakes::SeedCell(8), "6");
    window.SetCaption(Label::Msgs2, "typed before");

    random.current = &rejecting;
    std::vector<std::string> questionsWhileReporting;
    std::vector<std::string> msgs2WhileReporting;
    window.OnMessage([&] {
        questionsWhileReporting.push_back(QuestionText(window) + "|" +
                                          window.AnswerText(fakes::SeedCell(8)));
        msgs2WhileReporting.push_back(window.Caption(Label::Msgs1) + "|" +
                                      window.Caption(Label::Msgs2));
        // The report is two messages long, so the change waits for the second. The new cycle then
        // accepts its first draw, 233 x 12, and ForgetAsked leaves only the calls of that draw to
        // compare.
        if (window.Messages().size() == 2) {
            random.current = &accepting;
            accepting.Script(fakes::EarlyDraw(233, 12));
            accepting.ForgetAsked();
        }
    });
    tutor.MakeProblem();

    const std::vector<std::string> expectedMessages{
        "Having trouble finding a good question for you. Please press 'ok' and I'll try some more. "
        "Sorry about this weakness in the program... trying to eliminate it! (You may have to do "
        "this several times.)",
        "148 32",
    };
    QCOMPARE(window.Messages(), expectedMessages);
    // While the report is up the window still shows 265 x 13 and the typed 6: rejected draws
    // change the state's digits but never reach the screen.
    QCOMPARE(questionsWhileReporting, (std::vector<std::string>{"26513|6", "26513|6"}));
    QCOMPARE(msgs2WhileReporting,
             (std::vector<std::string>{"One moment please....|", "One moment please....|"}));
    // Only a draw early in a cycle can reach two hundred.
    QCOMPARE(accepting.Asked(), (std::vector<std::int16_t>{10, 10, 10, 10, 10, 2, 3, 3, 4}));
    QCOMPARE(state.Multiplicand, std::int16_t{233});
    // Once a draw is accepted the new question replaces the old one and the 6 is gone from its
    // box.
    QCOMPARE(QuestionText(window), std::string("23312"));
    QVERIFY(window.AnswerText(fakes::SeedCell(8)).empty());
}

QTEST_GUILESS_MAIN(TestProblemGenerator)
#include "test_problem_generator.moc"
