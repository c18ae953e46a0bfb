#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tutor/Bugs.h"
#include "tutor/Sheet.h"
#include "tutor/Skills.h"

namespace tutor {

struct Act;  // tutor/Act.h

// Bayesian Knowledge Tracing, the same four parameters for every skill:
// the chance a skill is known before any evidence, that it is learnt at an
// occasion to use it, that a known skill still slips, and that an unknown
// one still gives the right digit. A skill is mastered once the chance it
// is known reaches MasteryLevel.
struct KnowledgeTracing {
    double known = 0.0;
    double learn = 0.0;
    double slip = 0.0;
    double guess = 0.0;
};
inline constexpr KnowledgeTracing Tracing{0.4, 0.1, 0.1, 0.2};
inline constexpr double MasteryLevel = 0.95;

// When a bug is believed. At each occasion where the bug would write a
// wrong digit (the first attempt at such a step, with no hint before it),
// a child with the bug writes its digit with chance `consistency` and else
// the right one or another; a child without it slips with chance `slips`,
// to any of the nine wrong digits alike. The likelihood ratio of the two
// over all the occasions is then, with k of n occasions showing the bug's
// digit,
//     (9 consistency / slips)^k * (1 - consistency)^(n - k),
// and the bug is reported once that is at least `ratio` and it explains at
// least `entries` wrong entries over at least `exercises` exercises. It is
// no longer reported once `rightsToDrop` occasions in a row go right. For a
// fact always given the same wrong ones digit, `slips` is the fact's own
// share of wrong first attempts where that is higher: a fact not yet known
// is often wrong, in any digit, and that is no bug.
struct BugTest {
    double consistency = 0.0;
    double slips = 0.0;
    double ratio = 0.0;
    int entries = 0;
    int exercises = 0;
    int rightsToDrop = 0;
};
inline constexpr BugTest BugBelief{0.8, 0.1, 20.0, 3, 2, 3};

// A bug the model believes, with how many wrong answers it explains.
struct ReportedBug {
    Bug bug;
    int answers = 0;
    bool operator==(const ReportedBug&) const = default;
};

// What bears on a step the learner is about to work: a bug the model
// believes that would write a wrong digit there, or else a fact of the
// step that the learner keeps getting wrong.
struct Reminder {
    std::optional<BugKind> bug;
    std::optional<Skill> fact;
};

// What the tutor knows of one learner, built only from the learner's acts
// (in a run, or read back from the record): the chance each skill is
// known, the bugs that explain repeated wrong answers, and the facts that
// slipped and when they are due back. The first attempt at each step is
// its evidence: a right digit or box for the skills the step asks for, a
// wrong one or a hint before it against them; every later act in the step,
// a correction included, is none. It keeps no clock and reads no file.
class LearnerModel {
public:
    LearnerModel();

    // The learner's act, as the tutor reports it, in the order they came.
    void Hear(const Act& act);

    // The chance that the skill is known, 0..1.
    [[nodiscard]] double Mastery(Skill skill) const;
    [[nodiscard]] bool HasMastered(Skill skill) const;
    // Both carries: after multiplying and in the sum.
    [[nodiscard]] bool HasMasteredCarrying() const;
    // The bugs believed now, the one with most answers first.
    [[nodiscard]] std::vector<ReportedBug> ReportedBugs() const;
    // The facts that went wrong at a first attempt and are not yet
    // mastered, the weakest first.
    [[nodiscard]] std::vector<Skill> WeakFacts() const;
    // The same for every skill, facts included.
    [[nodiscard]] std::vector<Skill> WeakSkills() const;
    // The facts met at a first attempt and not yet mastered, the weakest first.
    [[nodiscard]] std::vector<Skill> FactsNotMastered() const;
    // How often the skill's first attempts went wrong.
    [[nodiscard]] int WrongAttempts(Skill skill) const;

    // The exercises posed so far.
    [[nodiscard]] int Exercises() const { return exercises_; }
    // The facts that slipped 1, 3 or 7 exercises before the next one.
    [[nodiscard]] std::vector<Skill> FactsDueNext() const;
    // The skill a review should use: that of the first bug believed, or
    // else the weakest skill; none when no skill is weak.
    [[nodiscard]] std::optional<Skill> SkillToReview() const;

    // What bears on the step of the sheet, if anything: a believed bug that
    // writes a wrong digit there, or a fact of it that went wrong twice or
    // more and is not mastered.
    [[nodiscard]] std::optional<Reminder> ReminderFor(const Sheet& sheet, std::size_t step) const;

private:
    // The evidence for one bug against random slips.
    struct Evidence {
        int occasions = 0;
        int matches = 0;
        int exercises = 0;
        int lastExercise = 0;
        int rightsInARow = 0;
        bool reported = false;
    };
    // A step of the exercise on screen, worked out once when it is posed.
    struct StepFacts {
        StepSkills skills;
        int right = 0;
        int carry = 0;
        std::optional<Skill> fact;  // the times-table fact, for a wrong-fact bug
        std::array<int, GeneralBugs.size()> bugDigits{};  // -1: no wrong digit
        std::optional<Skill> shiftOfBox;                  // choosing its box starts a shifted line
        bool boxHeard = false;
        bool digitHeard = false;
        bool workedOut = false;
    };

    void BeginExercise(int multiplicand, int multiplier);
    StepFacts& StepAt(std::size_t step);
    [[nodiscard]] bool IsOnSheet(const Act& act) const;
    void HearBox(const Act& act, StepFacts& step);
    void HearDigit(const Act& act, StepFacts& step);
    void TraceStep(const StepFacts& step, bool right,
                   const std::array<bool, GeneralBugs.size()>& matching);
    void Trace(Skill skill, bool right);
    // Whether the bug's evidence dropped it.
    bool Weigh(Evidence& evidence, bool matches, double slips = BugBelief.slips) const;
    void WeighFact(const StepFacts& step, std::optional<int> entered);
    [[nodiscard]] static bool IsBelieved(const Evidence& evidence, int explainedAway = 0,
                                         double slips = BugBelief.slips);
    [[nodiscard]] std::vector<std::size_t> GeneralBelieved() const;
    [[nodiscard]] std::vector<Skill> Unmastered(bool factsOnly, bool wrongOnly) const;

    std::array<double, SkillCount> known_{};
    std::array<int, SkillCount> wrong_{};
    std::array<int, SkillCount> attempts_{};
    std::array<int, SkillCount> lastSlip_{};  // the exercise it last slipped in; 0 none
    std::array<Evidence, GeneralBugs.size()> general_{};
    // How many wrong entries two bugs both explain: one bug believed
    // explains them away for the other.
    std::array<std::array<int, GeneralBugs.size()>, GeneralBugs.size()> shared_{};
    std::array<std::array<Evidence, 10>, FactCount> facts_{};
    int exercises_ = 0;
    int multiplicand_ = 0;
    int multiplier_ = 0;
    Sheet sheet_;
    std::vector<StepFacts> steps_;
};

}  // namespace tutor
