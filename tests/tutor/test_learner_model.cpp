#include <QTest>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/SimulatedChild.h"
#include "support/TestSeed.h"
#include "support/WrittenMethod.h"
#include "tutor/Act.h"
#include "tutor/LearnerModel.h"
#include "tutor/Skills.h"

using tutor::Bug;
using tutor::BugKind;
using tutor::LearnerModel;
using tutor::Sheet;
using tutor::Skill;

namespace {

// The model after the child worked the exercises, each digit first typed as
// the child has it.
void Work(LearnerModel& model, const std::vector<Sheet>& sheets,
          const fakes::SimulatedChild& child) {
    // The children here never slip: the source is never drawn from.
    std::mt19937 random(1);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (const Sheet& sheet : sheets) {
        for (const tutor::Act& act : fakes::ExerciseActs(sheet, [&](std::size_t step) {
                 return fakes::FirstDigit(child, sheet, step, random);
             })) {
            model.Hear(act);
        }
    }
}

std::vector<BugKind> KindsReported(const LearnerModel& model) {
    std::vector<BugKind> kinds;
    for (const tutor::ReportedBug& reported : model.ReportedBugs()) {
        kinds.push_back(reported.bug.kind);
    }
    return kinds;
}

std::string Keys(const tutor::StepSkills& skills) {
    std::string keys;
    for (const Skill skill : skills) {
        keys += (keys.empty() ? "" : " ") + std::string(tutor::KeyOf(skill));
    }
    return keys;
}

// The digit each bug writes at a step, from the step's arithmetic; none
// where the bug does not apply or writes the right digit after all.
void CheckBugsAt(const Sheet& sheet, std::size_t step, const written::Step& model) {
    const int value = model.Value();
    const bool sum = model.line > written::DigitCount(sheet.Multiplier()) && !model.multiplies;
    const auto when = [](bool applies, int digit) {
        return applies ? std::optional(digit) : std::nullopt;
    };
    const int top = model.multiplies ? model.terms[0] : 0;
    const int by = model.multiplies ? model.terms[1] : 0;
    int added = 0;
    for (const int term : model.terms) {
        added += term;
    }
    const std::vector<std::pair<BugKind, std::optional<int>>> expected{
        {BugKind::ForgetsCarryMultiplying,
         when(model.multiplies && model.carry > 0, top * by % 10)},
        {BugKind::CarryBeforeMultiplying,
         when(model.multiplies && model.carry > 0, (top + model.carry) * by % 10)},
        {BugKind::AddsNotMultiplies, when(model.multiplies, (top + by + model.carry) % 10)},
        {BugKind::ZeroTimesNIsN, when(model.multiplies && top == 0, (by + model.carry) % 10)},
        {BugKind::WritesTens, when((model.multiplies || sum) && value >= 10, value / 10)},
        {BugKind::ForgetsCarryInSum,
         when(sum && model.carry > 0 && !model.terms.empty(), added % 10)},
    };
    for (const auto& [kind, digit] : expected) {
        const std::optional<int> wrong = digit == model.digit ? std::nullopt : digit;
        QCOMPARE(tutor::BugDigit({kind}, sheet, step), wrong);
    }
}

}  // namespace

class TestLearnerModel : public QObject {
    Q_OBJECT

private slots:
    void skillsOfEachStep_data() {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("skills");
        QTest::newRow("fact alone") << 47 << 36 << 1 << "6x7";
        QTest::newRow("fact and carry") << 47 << 36 << 2 << "4x6 carry-after-multiplying";
        QTest::newRow("the carry alone") << 47 << 36 << 3 << "carry-after-multiplying";
        QTest::newRow("second line") << 47 << 36 << 4 << "3x7";
        QTest::newRow("sum's ones, one digit") << 47 << 36 << 7 << "";
        QTest::newRow("sum under the shift") << 47 << 36 << 8 << "second-line-shift";
        QTest::newRow("rules") << 105 << 1 << 2 << "zero-rule";
        QTest::newRow("one times") << 105 << 1 << 3 << "one-rule";
        QTest::newRow("sum with carry and three digits")
            << 999 << 99 << 11 << "carry-in-sum column-of-three second-line-shift";
    }
    void skillsOfEachStep() {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, step);
        QFETCH(QString, skills);
        const Sheet sheet(multiplicand, multiplier);
        const tutor::StepSkills found = tutor::SkillsOfStep(sheet, static_cast<std::size_t>(step));
        QCOMPARE(QString::fromStdString(Keys(found)), skills);
        const QStringList keys = skills.split(' ', Qt::SkipEmptyParts);
        for (std::size_t index = 0; index < tutor::SkillCount; ++index) {
            const Skill skill = tutor::SkillAt(index);
            QCOMPARE(found.Has(skill), keys.contains(QString::fromUtf8(tutor::KeyOf(skill))));
        }
    }

    // A multiplier of 1 makes a sheet like any other, and its wrong digits
    // are heard.
    void anExerciseTimesOneIsHeard() {
        LearnerModel model;
        const Sheet sheet(23, 1);
        for (const tutor::Act& act : fakes::ExerciseActs(sheet, [&](std::size_t step) {
                 return (sheet.DigitOf(sheet.CellOfStep(step)) + 1) % 10;
             })) {
            model.Hear(act);
        }
        QVERIFY(model.WrongAttempts(Skill::OneRule) > 0);
    }

    void everyFactHasItsOwnSkill() {
        for (int a = 2; a <= 9; ++a) {
            for (int b = 2; b <= 9; ++b) {
                const std::optional<tutor::Fact> fact = tutor::FactOf(tutor::FactSkill(a, b));
                QVERIFY(fact.has_value());
                QCOMPARE(fact->low, std::min(a, b));
                QCOMPARE(fact->high, std::max(a, b));
            }
        }
        QCOMPARE(tutor::KeyOf(tutor::FactSkill(8, 7)), std::string_view("7x8"));
    }

    // Right first attempts lift a skill to mastery; a wrong one, or a hint
    // before the first attempt, takes it down.
    void masteryFollowsFirstAttempts() {
        LearnerModel model;
        QCOMPARE(model.Mastery(Skill::CarryAfterMultiplying), tutor::Tracing.known);
        Work(model, {Sheet(478, 6), Sheet(389, 7)}, {});
        QVERIFY(model.HasMastered(Skill::CarryAfterMultiplying));
        QVERIFY(!model.HasMasteredCarrying());

        LearnerModel helped;
        const Sheet sheet(478, 6);
        for (tutor::Act act : fakes::ExerciseActs(
                 sheet, [&](std::size_t step) { return sheet.DigitOf(sheet.CellOfStep(step)); })) {
            act.hintLevel = act.kind == tutor::ActKind::DigitEntered ? 1 : 0;
            helped.Hear(act);
        }
        QVERIFY(helped.Mastery(Skill::CarryAfterMultiplying) < tutor::Tracing.known);
        QCOMPARE(helped.WrongAttempts(Skill::CarryAfterMultiplying), 3);
    }

    // The digit that puts a wrong one right is no evidence: the step was
    // already told by its first attempt.
    void correctionsAreNoEvidence() {
        const Sheet sheet(478, 6);
        const auto wrongFirst = [&](std::size_t step) {
            return (sheet.DigitOf(sheet.CellOfStep(step)) + 1) % 10;
        };
        LearnerModel corrected;
        LearnerModel uncorrected;
        for (const tutor::Act& act : fakes::ExerciseActs(sheet, wrongFirst)) {
            corrected.Hear(act);
            if (act.right != true || act.kind != tutor::ActKind::DigitEntered) {
                uncorrected.Hear(act);
            }
        }
        for (std::size_t skill = 0; skill < tutor::SkillCount; ++skill) {
            QCOMPARE(corrected.Mastery(tutor::SkillAt(skill)),
                     uncorrected.Mastery(tutor::SkillAt(skill)));
        }
    }

    // Each bug of the library is believed from the second exercise that
    // shows it three times, never from one exercise alone, and no other bug
    // with it.
    void aBugIsBelievedFromRepeatedAnswers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("exercises");  // multiplicand, multiplier, ...
        const auto row = [](const char* name, BugKind kind, const QList<int>& factors) {
            QTest::newRow(name) << static_cast<int>(kind) << factors;
        };
        row("forgets the carry multiplying", BugKind::ForgetsCarryMultiplying,
            {478, 6, 389, 7, 667, 8});
        row("forgets the carry in the sum", BugKind::ForgetsCarryInSum,
            {999, 99, 989, 89, 998, 98});
        row("adds the carry first", BugKind::CarryBeforeMultiplying, {478, 6, 389, 7, 667, 8});
        row("writes the tens", BugKind::WritesTens, {478, 6, 389, 7, 667, 8});
        row("lines not shifted", BugKind::LineNotShifted, {478, 56, 389, 77, 667, 98});
        row("adds", BugKind::AddsNotMultiplies, {478, 6, 389, 7, 667, 8});
        row("zero times n", BugKind::ZeroTimesNIsN, {4005, 6, 3007, 7, 6008, 8});
    }
    void aBugIsBelievedFromRepeatedAnswers() {
        QFETCH(int, kind);
        QFETCH(QList<int>, exercises);
        const fakes::SimulatedChild child{{{static_cast<BugKind>(kind)}}, 0.0};
        LearnerModel model;
        Work(model, {Sheet(exercises[0], exercises[1])}, child);
        QVERIFY(model.ReportedBugs().empty());
        Work(model, {Sheet(exercises[2], exercises[3]), Sheet(exercises[4], exercises[5])}, child);
        QCOMPARE(KindsReported(model), std::vector<BugKind>{static_cast<BugKind>(kind)});
        QVERIFY(model.ReportedBugs().front().answers >= tutor::BugBelief.entries);
    }

    // 7 × 8 given a wrong ones digit, in each exercise: 78 × 7 and 87 × 8 ask
    // for it once or twice. Each wrong digit is a bug of its own, the ends
    // of the digits included.
    void aWrongFactIsBelievedWithItsWrongProduct_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("7 x 8 = 50") << 0;
        QTest::newRow("7 x 8 = 54") << 4;
        QTest::newRow("7 x 8 = 59") << 9;
    }
    void aWrongFactIsBelievedWithItsWrongProduct() {
        QFETCH(int, units);
        const Bug wrongFact{BugKind::FactWrong, tutor::FactSkill(7, 8), units};
        LearnerModel model;
        Work(model, {Sheet(78, 7), Sheet(87, 8), Sheet(778, 8)}, {{wrongFact}, 0.0});
        const std::vector<tutor::ReportedBug> bugs = model.ReportedBugs();
        QCOMPARE(bugs.size(), std::size_t{1});
        QCOMPARE(bugs.front().bug, wrongFact);
        const std::optional<tutor::Reminder> reminder = model.ReminderFor(Sheet(78, 7), 1);
        QVERIFY(reminder && reminder->bug == BugKind::FactWrong);
    }

    // Once believed, a bug is dropped when three occasions in a row go right.
    void aBugMendedIsDropped() {
        LearnerModel model;
        Work(model, {Sheet(478, 6), Sheet(389, 7)}, {{{BugKind::ForgetsCarryMultiplying}}, 0.0});
        QCOMPARE(KindsReported(model), std::vector<BugKind>{BugKind::ForgetsCarryMultiplying});
        QVERIFY(model.ReminderFor(Sheet(478, 6), 2).has_value());
        Work(model, {Sheet(478, 6)}, {});
        QCOMPARE(KindsReported(model), std::vector<BugKind>{BugKind::ForgetsCarryMultiplying});
        Work(model, {Sheet(389, 7)}, {});
        QVERIFY(model.ReportedBugs().empty());
        QVERIFY(!model.ReminderFor(Sheet(478, 6), 2).has_value());
    }

    // A bug dropped starts afresh, the answers it shared with others
    // included: back beside a bug that never explains the same answer (one
    // forgets the carry multiplying, the other in the sum), the other is
    // believed from its own three answers, none of them explained away.
    void aDroppedBugSharesNothing() {
        const Bug multiplying{BugKind::ForgetsCarryMultiplying};
        const Bug sum{BugKind::ForgetsCarryInSum};
        LearnerModel model;
        Work(model, {Sheet(478, 6), Sheet(389, 7)}, {{multiplying}, 0.0});
        Work(model, {Sheet(478, 6), Sheet(389, 7)}, {});
        QVERIFY(model.ReportedBugs().empty());
        Work(model, {Sheet(107, 67), Sheet(989, 89)}, {{multiplying, sum}, 0.0});
        const std::vector<tutor::ReportedBug> bugs = model.ReportedBugs();
        QCOMPARE(KindsReported(model), (std::vector<BugKind>{BugKind::ForgetsCarryMultiplying,
                                                             BugKind::ForgetsCarryInSum}));
        QCOMPARE(bugs.back().answers, tutor::BugBelief.entries);
    }

    // A fact that slipped is due back one, three and seven exercises later.
    void aSlippedFactComesBack() {
        LearnerModel model;
        const Sheet slipped(78, 7);
        for (const tutor::Act& act : fakes::ExerciseActs(slipped, [&](std::size_t step) {
                 return step == 2 ? 0 : slipped.DigitOf(slipped.CellOfStep(step));
             })) {
            model.Hear(act);
        }
        const Skill fact = tutor::FactSkill(7, 7);
        QVERIFY(LearnerModel{}.FactsDueNext().empty());
        std::vector<int> due;
        for (int next = 1; next <= 8; ++next) {
            const std::vector<Skill> facts = model.FactsDueNext();
            // No fact that never slipped is ever due.
            QVERIFY(facts.empty() || facts == std::vector<Skill>{fact});
            if (std::find(facts.begin(), facts.end(), fact) != facts.end()) {
                due.push_back(next);
            }
            Work(model, {Sheet(23, 2)}, {});
        }
        QCOMPARE(due, (std::vector<int>{1, 3, 7}));
        QCOMPARE(model.WeakFacts(), std::vector<Skill>{fact});
    }

    // What each bug writes, against the written method's own arithmetic:
    // the simulated children write with the library itself, so that a bug
    // miswritten there would agree with itself in every other test.
    void bugsWriteTheirArithmetic() {
        std::mt19937 random(fakes::TestSeed(29));
        for (const tutor::Shape shape : tutor::AllShapes) {
            const int lowest = written::PowerOfTen(shape.multiplicandDigits - 1);
            std::uniform_int_distribution<int> multiplicand(lowest, lowest * 10 - 1);
            std::uniform_int_distribution<int> digit(1, 9);
            for (int draw = 0; draw < 40; ++draw) {
                int multiplier = 0;
                for (int place = 0; place < shape.multiplierDigits; ++place) {
                    multiplier = multiplier * 10 + digit(random);
                }
                const Sheet sheet(multiplicand(random), multiplier);
                const std::vector<written::Step> steps =
                    written::StepsOf(sheet.Multiplicand(), multiplier);
                for (std::size_t step = 1; step <= steps.size(); ++step) {
                    CheckBugsAt(sheet, step, steps[step - 1]);
                }
            }
        }
    }

    // Acts of no exercise the program could pose, as a record edited by
    // hand may hold, are passed over.
    void actsOfNoSheetAreIgnored_data() {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("step");
        QTest::newRow("zero") << 0 << 5 << 1;
        QTest::newRow("too long") << 12345 << 3 << 1;
        QTest::newRow("zero digit in the multiplier") << 123 << 30 << 1;
        QTest::newRow("multiplier longer") << 12 << 345 << 1;
        QTest::newRow("step past the sheet") << 23 << 2 << 40;
        QTest::newRow("no step") << 23 << 2 << 0;
    }
    void actsOfNoSheetAreIgnored() {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, step);
        LearnerModel model;
        tutor::Act act;
        act.multiplicand = multiplicand;
        act.multiplier = multiplier;
        act.kind = tutor::ActKind::DigitEntered;
        act.step = step;
        act.right = false;
        act.entered = "3";
        model.Hear(act);
        for (std::size_t skill = 0; skill < tutor::SkillCount; ++skill) {
            QCOMPARE(model.WrongAttempts(tutor::SkillAt(skill)), 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestLearnerModel)
#include "test_learner_model.moc"
