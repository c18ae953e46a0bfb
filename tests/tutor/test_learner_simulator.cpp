/*
 * Judges the tutor's learner model by rates over a large drawn population rather than by single
 * cases. The test slot draws the children from one generator and sends each through WorkTheLadder,
 * where a Simulation decides the first digits, the tutor reacts to them, and an Outcome gathers
 * what the model reported. Children without bugs then run again through MasteryOnTheLadderAlone
 * with the same seed, for comparison. The sums are printed and three shares are checked at the
 * end. All draws come from fixed seeds, so adding, removing or reordering a draw changes the
 * children and every figure after it.
 */
#include <QTest>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/SimulatedChild.h"
#include "tutor/ClockRandom.h"
#include "tutor/Exercises.h"
#include "tutor/Skills.h"
#include "tutor/Tutor.h"

// Many simulated children, each with none, one or two bugs of the library,
// slips at random and facts not yet known, work twenty exercises of the
// ladder with the real tutor. Reported: how soon their bugs are found, how
// often a child with no bug is accused, how often a review uses a weak
// skill, and how many exercises each skill takes to master, here and on the
// ladder as it was without the model (the same children, the same draws).
namespace {

// Dealt out by number % 3, so 400 children have no bug, 400 have one and 400 have two.
constexpr int Children = 1200;
constexpr int Exercises = 20;
// A bug is to be found within this many exercises that show it.
constexpr int ExercisesToFind = 3;
// The chance for each fact separately: of 36 facts a child lacks about five.
constexpr double UnknownFactShare = 0.15;
// The chance that a fact still unknown gives a wrong digit when it is met.
constexpr double UnknownFactWrong = 0.6;
// The chance at each meeting, whether the answer was right or wrong, that the fact is known from
// then on.
constexpr double LearnsAnUnknownFact = 0.25;

// The order of the bugs counts: where two apply at the same step, the earlier one writes the
// digit.
struct Child {
    fakes::SimulatedChild behaviour;
    std::set<tutor::Skill> unknownFacts;
    int firstRung = 1;
};

// Eight equally likely outcomes: 0 to 6 pick a general bug, 7 makes a wrong fact.
tutor::Bug DrawBug(std::mt19937& random) {
    const int kind = std::uniform_int_distribution<int>(0, 7)(random);
    if (kind < 7) {
        return {tutor::GeneralBugs[static_cast<std::size_t>(kind)]};
    }
    // Drawing high from low upwards keeps the pair in order but not evenly spread: 9 x 9 comes up
    // once in 7, 3 x 3 once in 49.
    const int low = std::uniform_int_distribution<int>(3, 9)(random);
    const int high = std::uniform_int_distribution<int>(low, 9)(random);
    // An offset of 1 to 9, taken modulo 10, can never land on the right digit again: for 7 x 8 the
    // right digit is 6, and an offset of 8 gives 14, so 4.
    const int right = low * high % 10;
    return {tutor::BugKind::FactWrong, tutor::FactSkill(low, high),
            (right + std::uniform_int_distribution<int>(1, 9)(random)) % 10};
}

// Redraws until the child has the number of bugs asked for, all of different kinds. That number
// must not exceed the kinds DrawBug can give, or the loop would not end.
Child DrawChild(int bugs, std::mt19937& random) {
    Child child;
    while (static_cast<int>(child.behaviour.bugs.size()) < bugs) {
        const tutor::Bug bug = DrawBug(random);
        // Compares the kind alone, so a child never has two wrong facts, even about different
        // products.
        const bool same =
            std::any_of(child.behaviour.bugs.begin(), child.behaviour.bugs.end(),
                        [&](const tutor::Bug& other) { return other.kind == bug.kind; });
        if (!same) {
            child.behaviour.bugs.push_back(bug);
        }
    }
    child.behaviour.slips = std::uniform_real_distribution<double>(0.05, 0.10)(random);
    for (std::size_t fact = tutor::NamedSkills; fact < tutor::SkillCount; ++fact) {
        if (std::bernoulli_distribution(UnknownFactShare)(random)) {
            child.unknownFacts.insert(tutor::SkillAt(fact));
        }
    }
    child.firstRung = std::uniform_int_distribution<int>(1, 8)(random);
    return child;
}

// What one child does and what the tutor made of it, exercise by exercise.
struct Outcome {
    // Per bug of the child: the exercises in which it wrote the child's
    // digit, and the first exercise after which the model reported it.
    std::vector<std::vector<int>> shown;
    // 0 stands for never reported; exercises count from 1, so it cannot be mistaken for one.
    std::vector<int> reportedAfter;
    bool accused = false;  // a bug reported for a child with none
    int reviews = 0;
    // Never more than reviewsWithAWeakSkill, since an empty list of weak skills has none to use.
    int reviewsUsingAWeakSkill = 0;
    int reviewsWithAWeakSkill = 0;
    // Holds the first exercise after which the skill was mastered; losing mastery later does not
    // remove it.
    std::map<tutor::Skill, int> masteredAfter;
};

// Compares the whole bug, not only its kind as DrawChild does.
bool Reports(const tutor::LearnerModel& model, const tutor::Bug& bug) {
    const std::vector<tutor::ReportedBug> reported = model.ReportedBugs();
    return std::any_of(reported.begin(), reported.end(),
                       [&](const tutor::ReportedBug& each) { return each.bug == bug; });
}

// The child's first digit at the step, and whether a bug of theirs wrote it.
struct FirstTry {
    int digit = 0;
    // An index into the child's bugs, and so into Outcome::shown and Outcome::reportedAfter. Empty
    // for a right digit, a slip or an unknown fact.
    std::optional<std::size_t> bug;
};

// Works on its own copy of the child, so facts learned last from one exercise to the next but
// leave the caller's child as it was. The second run on the ladder therefore starts with the same
// gaps.
class Simulation {
public:
    Simulation(Child child, std::uint32_t seed) : child_(std::move(child)), random_(seed) {}

    // Three causes in fixed order: a bug, then an unknown fact, then a slip. A bug that applies
    // writes its digit each time and uses up no draw.
    FirstTry Try(const tutor::Sheet& sheet, std::size_t step) {
        const std::vector<tutor::Bug>& bugs = child_.behaviour.bugs;
        for (std::size_t bug = 0; bug < bugs.size(); ++bug) {
            // BugDigit gives nothing where the bug would write the right digit anyway, so such
            // steps do not count as showing it.
            if (const std::optional<int> digit = tutor::BugDigit(bugs[bug], sheet, step)) {
                return {*digit, bug};
            }
        }
        const int right = sheet.DigitOf(sheet.CellOfStep(step));
        const tutor::Working working = sheet.WorkingOf(sheet.CellOfStep(step));
        if (working.multiplies) {
            const tutor::Skill fact = tutor::MultiplyingSkill(working.terms[0], working.terms[1]);
            if (child_.unknownFacts.contains(fact)) {
                // Drawn before the learning, so a fact learned here can still go wrong this once
                // and is known only from the next meeting.
                const bool wrong = std::bernoulli_distribution(UnknownFactWrong)(random_);
                if (std::bernoulli_distribution(LearnsAnUnknownFact)(random_)) {
                    child_.unknownFacts.erase(fact);
                }
                if (wrong) {
                    return {(right + std::uniform_int_distribution<int>(1, 9)(random_)) % 10, {}};
                }
            }
        }
        // Bugs are passed as none because they were tried above. An unknown fact that came out
        // right also ends here and can still slip.
        return {fakes::FirstDigit({{}, child_.behaviour.slips}, sheet, step, random_), {}};
    }

private:
    Child child_;
    // Separate from the tutor's generator, though seeded alike, so the tutor's draws do not shift
    // the child's.
    std::mt19937 random_;
};

// The tutor as the program runs it, on the ladder from the child's rung.
Outcome WorkTheLadder(const Child& child, std::uint32_t seed) {
    // State, window and generator are declared before the tutor built on them, so they outlive it.
    tutor::TutorState state;
    fakes::FakeWindow window;
    tutor::ClockRandom random;
    random.Seed(seed);
    tutor::Tutor tutor(state, window, random);
    state.Practice = tutor::Practice::Ladder(child.firstRung);
    tutor.ForgetLastExercise();
    tutor.MakeProblem();
    tutor.BeginRun();
    Simulation simulation(child, seed);
    Outcome outcome;
    outcome.shown.resize(child.behaviour.bugs.size());
    outcome.reportedAfter.assign(child.behaviour.bugs.size(), 0);
    for (int exercise = 1; exercise <= Exercises; ++exercise) {
        // Nothing in this loop sets the phase or the step; both move on through the tutor's
        // handling of the typed text.
        while (state.Phase != tutor::Phase::Finished) {
            const tutor::Sheet& sheet = state.Sheet;
            const tutor::Cell cell = sheet.Cells()[sheet.CellOfStep(state.Step)];
            tutor.CellChosen(cell);
            const FirstTry first = simulation.Try(sheet, state.Step);
            if (first.bug) {
                std::vector<int>& shown = outcome.shown[*first.bug];
                // A bug may write several digits in one exercise, but the exercise is listed once,
                // as the deadline counts exercises.
                if (shown.empty() || shown.back() != exercise) {
                    shown.push_back(exercise);
                }
            }
            // Read before typing, since an accepted digit may move state.Step to the next cell.
            const int right = sheet.DigitOf(sheet.CellOfStep(state.Step));
            // With 8 right and 3 tried first, 3 and then 8 are typed; with 8 tried first, the
            // break keeps it from being typed twice.
            for (const int digit : {first.digit, right}) {
                window.Type(cell, std::to_string(digit));
                tutor.CellTextChanged(cell, std::to_string(digit));
                if (digit == right) {
                    break;
                }
            }
        }
        const tutor::LearnerModel& model = state.Model;
        for (std::size_t bug = 0; bug < child.behaviour.bugs.size(); ++bug) {
            if (outcome.reportedAfter[bug] == 0 && Reports(model, child.behaviour.bugs[bug])) {
                outcome.reportedAfter[bug] = exercise;
            }
        }
        // Stays true once set, even if the model later drops the bug.
        outcome.accused =
            outcome.accused || (child.behaviour.bugs.empty() && !model.ReportedBugs().empty());
        for (std::size_t skill = 0; skill < tutor::SkillCount; ++skill) {
            if (model.HasMastered(tutor::SkillAt(skill))) {
                outcome.masteredAfter.emplace(tutor::SkillAt(skill), exercise);
            }
        }
        // Taken before MakeProblem, so the review is held against the weak skills known when it
        // was drawn.
        const std::vector<tutor::Skill> weak = model.WeakSkills();
        // Also runs after the last exercise: that problem is never worked, but counts if it is a
        // review. The very first problem is not counted.
        tutor.MakeProblem();
        if (state.Practice.review) {
            ++outcome.reviews;
            outcome.reviewsWithAWeakSkill += weak.empty() ? 0 : 1;
            outcome.reviewsUsingAWeakSkill +=
                std::any_of(
                    weak.begin(), weak.end(),
                    [&](tutor::Skill skill) { return tutor::UsesSkill(state.Sheet, skill); })
                    ? 1
                    : 0;
        }
    }
    return outcome;
}

// The ladder as it was: three clean exercises in a row (at most one slip,
// no hint) a rung up, every exercise drawn plainly for the rung; the model
// only listens.
std::map<tutor::Skill, int> MasteryOnTheLadderAlone(const Child& child, std::uint32_t seed) {
    tutor::ClockRandom random;
    random.Seed(seed);
    Simulation simulation(child, seed);
    tutor::LearnerModel model;
    std::map<tutor::Skill, int> masteredAfter;
    int rung = child.firstRung;
    int cleanInARow = 0;
    tutor::Factors last;
    for (int exercise = 1; exercise <= Exercises; ++exercise) {
        const tutor::Rung& shape = tutor::Rungs[static_cast<std::size_t>(rung - 1)];
        last = tutor::DrawExercise(shape.shape, shape.carries, last, random);
        const tutor::Sheet sheet(last.multiplicand, last.multiplier);
        int slips = 0;
        // Any wrong first digit counts as a slip here, whatever caused it.
        for (const tutor::Act& act : fakes::ExerciseActs(sheet, [&](std::size_t step) {
                 const int digit = simulation.Try(sheet, step).digit;
                 slips += digit == sheet.DigitOf(sheet.CellOfStep(step)) ? 0 : 1;
                 return digit;
             })) {
            model.Hear(act);
        }
        cleanInARow = slips <= tutor::SlipsInCleanExercise ? cleanInARow + 1 : 0;
        // The count starts over on each new rung; on the last rung the climb has no effect. No
        // rung is ever lost.
        if (cleanInARow >= tutor::CleanExercisesToClimb) {
            rung = std::min(rung + 1, tutor::LastRung);
            cleanInARow = 0;
        }
        for (std::size_t skill = 0; skill < tutor::SkillCount; ++skill) {
            if (model.HasMastered(tutor::SkillAt(skill))) {
                masteredAfter.emplace(tutor::SkillAt(skill), exercise);
            }
        }
    }
    return masteredAfter;
}

// Takes a copy because it sorts. For an even count it gives the upper middle value: 2, 4, 6, 8
// gives 6. An empty list gives 0.
int Median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A percentage, with 100.0 first so that the division is not done in integers: 1 of 3 gives 33.3.
// Nothing out of nothing gives 0.
double Share(int part, int whole) {
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

}  // namespace

class TestLearnerSimulator : public QObject {
    Q_OBJECT

private slots:
    void simulatedChildren() {
        const std::uint32_t seed = 20270102;
        qInfo("seed %u, %d children, %d exercises each", seed, Children, Exercises);
        std::mt19937 random(seed);  // NOLINT(cert-msc32-c,cert-msc51-cpp): printed, to replay
        int bugsThatShowed = 0;
        int bugsFound = 0;
        std::map<tutor::BugKind, std::pair<int, int>> byKind;  // found, showed
        int bugFree = 0;
        int accused = 0;
        int reviews = 0;
        int reviewsWithAWeakSkill = 0;
        int reviewsUsingIt = 0;
        std::map<tutor::Skill, std::vector<int>> toMastery;
        std::map<tutor::Skill, std::vector<int>> toMasteryBefore;
        for (int number = 0; number < Children; ++number) {
            const Child child = DrawChild(number % 3, random);
            // Each child has its own seed, used for both of its runs.
            const std::uint32_t childSeed = seed + static_cast<std::uint32_t>(number);
            const Outcome outcome = WorkTheLadder(child, childSeed);
            for (std::size_t bug = 0; bug < child.behaviour.bugs.size(); ++bug) {
                const std::vector<int>& shown = outcome.shown[bug];
                // A bug shown in too few exercises counts neither as found nor as missed.
                if (static_cast<int>(shown.size()) < ExercisesToFind) {
                    continue;
                }
                // With the bug shown in exercises 2, 5, 9 and 11 the deadline is 9: a report after
                // 9 counts as found, one after 10 does not.
                const int deadline = shown[ExercisesToFind - 1];
                const bool found =
                    outcome.reportedAfter[bug] > 0 && outcome.reportedAfter[bug] <= deadline;
                ++bugsThatShowed;
                bugsFound += found ? 1 : 0;
                auto& [kindFound, kindShowed] = byKind[child.behaviour.bugs[bug].kind];
                kindFound += found ? 1 : 0;
                ++kindShowed;
            }
            // Only these children enter the mastery figures, so that bugs do not blur the
            // comparison of the two ladders.
            if (child.behaviour.bugs.empty()) {
                ++bugFree;
                accused += outcome.accused ? 1 : 0;
                for (const auto& [skill, exercise] : outcome.masteredAfter) {
                    toMastery[skill].push_back(exercise);
                }
                for (const auto& [skill, exercise] : MasteryOnTheLadderAlone(child, childSeed)) {
                    toMasteryBefore[skill].push_back(exercise);
                }
            }
            reviews += outcome.reviews;
            reviewsWithAWeakSkill += outcome.reviewsWithAWeakSkill;
            reviewsUsingIt += outcome.reviewsUsingAWeakSkill;
        }
        qInfo("bugs found within %d exercises that show them: %d of %d (%.1f %%)", ExercisesToFind,
              bugsFound, bugsThatShowed, Share(bugsFound, bugsThatShowed));
        for (const auto& [kind, counts] : byKind) {
            qInfo("  %s: %d of %d (%.1f %%)", tutor::KeyOf(kind).data(), counts.first,
                  counts.second, Share(counts.first, counts.second));
        }
        qInfo("bug-free children accused of a bug: %d of %d (%.1f %%)", accused, bugFree,
              Share(accused, bugFree));
        qInfo("reviews using a weak skill: %d of %d with one (%.1f %%); %d reviews in all",
              reviewsUsingIt, reviewsWithAWeakSkill, Share(reviewsUsingIt, reviewsWithAWeakSkill),
              reviews);
        qInfo(
            "median exercises to mastery (bug-free children who reached it), with the model / "
            "the ladder alone:");
        for (const auto& [skill, exercises] : toMastery) {
            if (!tutor::IsFact(skill)) {
                qInfo("  %s: %d (%zu children) / %d (%zu children)", tutor::KeyOf(skill).data(),
                      Median(exercises), exercises.size(), Median(toMasteryBefore[skill]),
                      toMasteryBefore[skill].size());
            }
        }
        // Facts are pooled, one entry per child and fact mastered, instead of a line for each
        // fact.
        std::vector<int> facts;
        std::vector<int> factsBefore;
        for (const auto& [skill, exercises] : toMastery) {
            if (tutor::IsFact(skill)) {
                facts.insert(facts.end(), exercises.begin(), exercises.end());
            }
        }
        for (const auto& [skill, exercises] : toMasteryBefore) {
            if (tutor::IsFact(skill)) {
                factsBefore.insert(factsBefore.end(), exercises.begin(), exercises.end());
            }
        }
        qInfo("  the 36 facts together: %d (%zu masteries) / %d (%zu masteries)", Median(facts),
              facts.size(), Median(factsBefore), factsBefore.size());

        // Checked after all the printing, so the figures are there when a check fails; a failed
        // QVERIFY2 leaves the function at once.
        QVERIFY2(Share(bugsFound, bugsThatShowed) >= 90.0, "nine bugs in ten found");
        QVERIFY2(Share(accused, bugFree) <= 5.0, "at most one bug-free child in twenty accused");
        QVERIFY2(Share(reviewsUsingIt, reviewsWithAWeakSkill) >= 80.0, "reviews use a weak skill");
    }
};

QTEST_APPLESS_MAIN(TestLearnerSimulator)
#include "test_learner_simulator.moc"
