#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/SimulatedChild.h"
#include "tutor/ClockRandom.h"
#include "tutor/Skills.h"
#include "tutor/Tutor.h"

// Lets a Practice be a column of a test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tutor::Practice)

namespace {

// Reminders compares whole captions with this text, so it must match the tutor's wording exactly,
// or each box chosen right would count as a reminder.
constexpr const char* AfterRightBox = "Now enter correct digit for that box.";

// A run of the tutor that a simulated child works: each box chosen right,
// each digit first typed as the child has it, then put right.
struct Run {
    Run(tutor::Practice practice, std::uint32_t seed) : child(seed) {
        random.Seed(seed);
        // MakeProblem draws by the practice and from the seeded source, so both are set before it
        // is called.
        state.Practice = practice;
        tutor.ForgetLastExercise();
        tutor.MakeProblem();
        tutor.BeginRun();
    }

    // Works the exercise on screen to its end; line 2 as each box was chosen.
    std::vector<std::string> Work(const fakes::SimulatedChild& learner) {
        std::vector<std::string> told;
        // The loop itself never changes the step or the phase: it relies on the tutor to move on
        // when told the right digit, and would not end otherwise.
        while (state.Phase != tutor::Phase::Finished) {
            const tutor::Sheet& sheet = state.Sheet;
            const tutor::Cell cell = sheet.Cells()[sheet.CellOfStep(state.Step)];
            tutor.CellChosen(cell);
            told.push_back(window.Caption(tutor::Label::Msgs2));
            // Both digits are worked out before anything is typed, because the right digit moves
            // state.Step on to the next cell.
            const int first = fakes::FirstDigit(learner, sheet, state.Step, child);
            const int right = sheet.DigitOf(sheet.CellOfStep(state.Step));
            for (const int digit : {first, right}) {
                window.Type(cell, std::to_string(digit));
                tutor.CellTextChanged(cell, std::to_string(digit));
                // A child whose first digit is right must not type it twice: the second would
                // reach the tutor when it already waits for another step.
                if (digit == right) {
                    break;
                }
            }
        }
        return told;
    }
    // The reminders among what line 2 said.
    static int Reminders(const std::vector<std::string>& told) {
        return static_cast<int>(
            std::count_if(told.begin(), told.end(),
                          [](const std::string& line) { return line != AfterRightBox; }));
    }

    tutor::TutorState state;
    fakes::FakeWindow window;
    tutor::ClockRandom random;
    // Built from the three members above, so it has to stay declared after them.
    tutor::Tutor tutor{state, window, random};
    std::mt19937 child;
};

}  // namespace

class TestLearningTutor : public QObject {
    Q_OBJECT

private slots:
    // A child who forgets the carry hears of it by the third exercise, once
    // an exercise at most; in the specified exercise never.
    void theCarryForgottenIsReminded_data() {
        QTest::addColumn<tutor::Practice>("practice");
        QTest::addColumn<bool>("reminds");
        QTest::newRow("one shape") << tutor::Practice::Fixed({{3, 2}, tutor::Carries::Any}) << true;
        QTest::newRow("the ladder") << tutor::Practice::Ladder(6) << true;
        QTest::newRow("the specified exercise") << tutor::Practice{} << false;
    }
    void theCarryForgottenIsReminded() {
        QFETCH(tutor::Practice, practice);
        QFETCH(bool, reminds);
        // With a slip rate of 0.0 the forgotten carry is the one source of wrong digits.
        const fakes::SimulatedChild forgets{{{tutor::BugKind::ForgetsCarryMultiplying}}, 0.0};
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Run run(practice, seed);
            int firstReminded = 0;
            for (int exercise = 1; exercise <= 6; ++exercise) {
                const std::vector<std::string> told = run.Work(forgets);
                QVERIFY2(Run::Reminders(told) <= 1, qPrintable(QString::number(seed)));
                if (Run::Reminders(told) == 1 && firstReminded == 0) {
                    firstReminded = exercise;
                    QVERIFY(std::find(told.begin(), told.end(), "Remember the carry here.") !=
                            told.end());
                }
                run.tutor.MakeProblem();
            }
            // The bug has to be noticed in the specified exercise too, so that silence there means
            // the reminder was held back and not that the mistakes were missed.
            QVERIFY(!run.state.Model.ReportedBugs().empty());
            if (reminds) {
                // A reminder already in the first exercise fails as well, since nothing is known
                // of the child then.
                QVERIFY2(firstReminded >= 2 && firstReminded <= 3,
                         qPrintable(QString("seed %1: first at %2").arg(seed).arg(firstReminded)));
            } else {
                QCOMPARE(firstReminded, 0);
            }
        }
    }

    // A child who never slips hears nothing.
    void aChildWithoutMistakesHearsNothing() {
        Run run(tutor::Practice::Ladder(5), 3);
        for (int exercise = 1; exercise <= 12; ++exercise) {
            QCOMPARE(Run::Reminders(run.Work({})), 0);
            run.tutor.MakeProblem();
        }
    }

    // From rung 3 every fourth exercise is one of an earlier rung, which
    // neither counts for the climb nor breaks the run, however it goes.
    void reviewsNeitherCountNorBreak_data() {
        QTest::addColumn<QString>("review");
        QTest::newRow("left unfinished") << "left";
        QTest::newRow("finished with slips") << "slips";
        QTest::newRow("finished clean") << "clean";
    }
    void reviewsNeitherCountNorBreak() {
        QFETCH(QString, review);
        Run run(tutor::Practice::Ladder(3), 11);
        const fakes::SimulatedChild slipsAlways{{}, 1.0};
        run.Work(slipsAlways);  // 1: not clean
        run.tutor.MakeProblem();
        run.Work({});  // 2
        run.tutor.MakeProblem();
        run.Work({});  // 3
        run.tutor.MakeProblem();
        QVERIFY(run.state.Practice.review.has_value());  // 4
        QVERIFY(run.state.Sheet.GetShape().multiplicandDigits <= 3 &&
                run.state.Sheet.GetShape().multiplierDigits == 1);
        // For "left" the review's sheet stays untouched and the next MakeProblem simply replaces
        // it.
        if (review != "left") {
            run.Work(review == "slips" ? slipsAlways : fakes::SimulatedChild{});
        }
        run.tutor.MakeProblem();
        QVERIFY(!run.state.Practice.review.has_value());  // 5
        // Exercises 2 and 3 were clean, so a clean review that counted would have made three and
        // the rung would be 4 here.
        QCOMPARE(run.state.Practice.rung, 3);
        run.Work({});
        run.tutor.MakeProblem();  // 6: three clean in a row, the review not among them
        // Exercises 2, 3 and 5 make the three. A review that broke the run would leave the rung at
        // 3.
        QCOMPARE(run.state.Practice.rung, 4);
    }

    void reviewsBeginAtTheThirdRung() {
        Run run(tutor::Practice::Ladder(1), 5);
        // Eight exercises include the fourth and the eighth, where reviews would fall from rung 3
        // on.
        for (int exercise = 1; exercise <= 8; ++exercise) {
            QVERIFY(!run.state.Practice.review.has_value());
            run.Work({{}, 1.0});  // never clean: the ladder stays at 1
            run.tutor.MakeProblem();
        }
    }

    // A fact that slipped comes back 1, 3 and 7 exercises later.
    void aSlippedFactComesBack() {
        Run run(tutor::Practice::Fixed({{3, 1}, tutor::Carries::Any}), 21);
        const tutor::Sheet& sheet = run.state.Sheet;
        std::optional<tutor::Skill> slipped;
        fakes::SimulatedChild once;
        for (std::size_t step = tutor::FirstStep; step <= sheet.StepCount() && !slipped; ++step) {
            const tutor::Working working = sheet.WorkingOf(sheet.CellOfStep(step));
            // Follows just the first multiplication found whose first term is 2 or more, though
            // the child adds in the others of this exercise too.
            if (working.multiplies && working.terms[0] >= 2) {
                slipped = tutor::MultiplyingSkill(working.terms[0], working.terms[1]);
                once.bugs.push_back({tutor::BugKind::AddsNotMultiplies});
            }
        }
        QVERIFY(slipped.has_value());
        run.Work(once);
        std::vector<int> using_;
        for (int after = 1; after <= 8; ++after) {
            run.tutor.MakeProblem();
            // Looked up before the exercise is worked, on the sheet as MakeProblem left it.
            if (tutor::UsesSkill(run.state.Sheet, *slipped)) {
                using_.push_back(after);
            }
            run.Work({});
        }
        // The fact may turn up in other exercises by chance, so only the three due places are
        // required and extra ones are let pass.
        for (const int due : {1, 3, 7}) {
            QVERIFY2(std::find(using_.begin(), using_.end(), due) != using_.end(),
                     qPrintable(QString("not back after %1").arg(due)));
        }
    }
};

QTEST_APPLESS_MAIN(TestLearningTutor)
#include "test_learning_tutor.moc"
