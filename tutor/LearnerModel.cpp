/*
 * Follows what a learner knows from the stream of acts, in two ways at once. Hear sends the first
 * box and first digit of each step to Trace, which moves a probability of mastery for every skill
 * involved, and to Weigh, which gathers evidence that one systematic bug writes the wrong digits.
 * BeginExercise must have built the sheet before a step is heard, and its exercise count dates the
 * slips and evidence. The queries further down read these tallies to rank bugs, weak skills, facts
 * due again and reminders, without changing them.
 */
#include "tutor/LearnerModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tutor/Act.h"

namespace tutor {

namespace {

constexpr int WrongDigits = 9;
// A fact that slipped comes back in the exercises this many after it.
constexpr std::array<int, 3> ReturnsAfter{1, 3, 7};
// A fact is reminded of once it went wrong this often and is not mastered.
constexpr int WrongsToRemind = 2;

// Log of how much likelier a matching digit is under the bug than as a slip, which is spread
// evenly over the nine wrong digits. With a consistency of 0.6, slips of 0.1 give ln 54, about
// 4.0, while slips of 0.5 give only ln 10.8, about 2.4.
double MatchWeightFor(double slips) {
    return std::log(WrongDigits * BugBelief.consistency / slips);
}
const double MissWeight = std::log(1.0 - BugBelief.consistency);
const double ReportWeight = std::log(BugBelief.ratio);

// Factors that make a sheet: a valid shape and no 0 digit in the multiplier.
bool IsSheet(int multiplicand, int multiplier) {
    // Checked before the digits are counted. A multiplier such as 305 is refused below for its 0,
    // while a 0 in the multiplicand passes.
    if (multiplicand <= 0 || multiplier <= 0) {
        return false;
    }
    const Shape shape{DigitCount(multiplicand), DigitCount(multiplier)};
    for (int rest = multiplier; rest > 0; rest /= 10) {
        if (rest % 10 == 0) {
            return false;
        }
    }
    return shape.IsValid();
}

// The facts follow the named skills in the skill order, so this takes only a fact: a named skill
// would wrap round the unsigned subtraction.
std::size_t FactIndex(Skill fact) {
    return IndexOf(fact) - NamedSkills;
}

std::optional<int> EnteredDigit(const std::string& entered) {
    if (entered.size() == 1 && entered[0] >= '0' && entered[0] <= '9') {
        return entered[0] - '0';
    }
    return std::nullopt;
}

}  // namespace

LearnerModel::LearnerModel() {
    known_.fill(Tracing.known);
}

// A new problem starts afresh even with the same factors, so a repeated exercise counts again.
// Corrections are dropped, since only first attempts are evidence.
void LearnerModel::Hear(const Act& act) {
    if (act.kind == ActKind::NewProblem) {
        BeginExercise(act.multiplicand, act.multiplier);
        return;
    }
    if (act.multiplicand != multiplicand_ || act.multiplier != multiplier_) {
        // A record may start in the middle of an exercise.
        BeginExercise(act.multiplicand, act.multiplier);
    }
    if (!IsOnSheet(act) || act.correction) {
        return;
    }
    StepFacts& step = StepAt(static_cast<std::size_t>(*act.step));
    if (act.kind == ActKind::BoxChosen) {
        HearBox(act, step);
    } else if (act.kind == ActKind::DigitEntered) {
        HearDigit(act, step);
    }
}

void LearnerModel::BeginExercise(int multiplicand, int multiplier) {
    // The factors are kept even when they make no sheet, so that further acts with them do not
    // begin the exercise again. Its steps stay empty then, and the exercise is not counted.
    multiplicand_ = multiplicand;
    multiplier_ = multiplier;
    // Clearing before the resize gives every step fresh facts; resizing alone would keep the heard
    // flags of an earlier sheet of the same size.
    steps_.clear();
    if (!IsSheet(multiplicand, multiplier)) {
        return;
    }
    ++exercises_;
    sheet_ = Sheet(multiplicand, multiplier);
    steps_.resize(sheet_.StepCount());
}

// A step's facts are worked out when the learner first acts in it, so that
// no act waits for the whole sheet's.
LearnerModel::StepFacts& LearnerModel::StepAt(std::size_t step) {
    // The reference lasts until the next BeginExercise resizes the steps.
    StepFacts& facts = steps_[step - FirstStep];
    if (facts.workedOut) {
        return facts;
    }
    facts.workedOut = true;
    const std::size_t cell = sheet_.CellOfStep(step);
    const Working working = sheet_.WorkingOf(cell);
    facts.skills = SkillsOfCell(sheet_, cell, working);
    facts.right = sheet_.DigitOf(cell);
    facts.carry = working.carryIn;
    if (working.multiplies) {
        const Skill fact = MultiplyingSkill(working.terms[0], working.terms[1]);
        if (IsFact(fact)) {
            facts.fact = fact;
        }
    }
    for (std::size_t bug = 0; bug < GeneralBugs.size(); ++bug) {
        const std::optional<int> digit = BugDigit({GeneralBugs[bug]}, sheet_, cell, working);
        // -1 marks a bug that writes no digit in this step; HearDigit then counts no occasion for
        // it.
        facts.bugDigits[bug] = digit.value_or(-1);
    }
    const int line = sheet_.Cells()[cell].line;
    if (sheet_.StartsLine(step) && !sheet_.IsSum(line) && line > 1) {
        facts.shiftOfBox = line == 2 ? Skill::SecondLineShift : Skill::ThirdLineShift;
    }
    return facts;
}

// Guards the dereferences that follow: Hear reads the step and the handlers read whether the act
// was right, both of them optional.
bool LearnerModel::IsOnSheet(const Act& act) const {
    return act.step && *act.step >= FirstStep &&
           static_cast<std::size_t>(*act.step) <= steps_.size() && act.right.has_value();
}

// Only the first box chosen in a step that starts a shifted line tells of
// the shift; every other box is the method's order, which no skill names.
void LearnerModel::HearBox(const Act& act, StepFacts& step) {
    // The flag is set even when the step has no shift to tell of. A right box found after a hint
    // is traced as wrong.
    if (std::exchange(step.boxHeard, true) || !step.shiftOfBox) {
        return;
    }
    Trace(*step.shiftOfBox, *act.right && act.hintLevel == 0);
}

void LearnerModel::HearDigit(const Act& act, StepFacts& step) {
    // The first digit uses up the step, helped or not, so later tries add nothing.
    if (std::exchange(step.digitHeard, true)) {
        return;
    }
    const bool helped = act.hintLevel > 0;
    const std::optional<int> entered = EnteredDigit(act.entered);
    std::array<bool, GeneralBugs.size()> matching{};
    for (std::size_t bug = 0; bug < GeneralBugs.size(); ++bug) {
        // An entry that is not a single digit is empty here and equals no bug's digit.
        matching[bug] = !helped && step.bugDigits[bug] >= 0 && entered == step.bugDigits[bug];
    }
    // Traced before the weighing, because WeighFact reads the attempt and wrong counts that this
    // updates. A helped digit counts against the skills but is no evidence for or against a bug.
    TraceStep(step, *act.right && !helped, matching);
    if (helped) {
        return;
    }
    bool explained = false;
    for (std::size_t bug = 0; bug < GeneralBugs.size(); ++bug) {
        if (step.bugDigits[bug] < 0) {
            continue;
        }
        // Read before Weigh can change the flag: the entry that first gets a bug reported is still
        // weighed against the fact.
        explained = explained || (matching[bug] && general_[bug].reported);
        if (Weigh(general_[bug], matching[bug])) {
            // A dropped bug starts again with no matches, so the entries it shared with others
            // must go too, or they would explain away more than it has.
            for (std::size_t other = 0; other < GeneralBugs.size(); ++other) {
                shared_[bug][other] = shared_[other][bug] = 0;
            }
        }
    }
    for (std::size_t bug = 0; bug < GeneralBugs.size(); ++bug) {
        for (std::size_t other = 0; other < GeneralBugs.size(); ++other) {
            shared_[bug][other] += matching[bug] && matching[other] && bug != other ? 1 : 0;
        }
    }
    // A wrong digit that a believed bug explains is no evidence of a wrong fact.
    if (step.fact && !explained) {
        WeighFact(step, entered);
    }
}

// A wrong digit that a bug of a skill writes is held against that skill
// alone: 9 x 6 + 2 written as 4 tells of the carry, not of 9 x 6.
void LearnerModel::TraceStep(const StepFacts& step, bool right,
                             const std::array<bool, GeneralBugs.size()>& matching) {
    // Stays empty for a right digit, or when no matching bug has a skill used in this step; then
    // all the step's skills are traced. Two bugs of one skill blame it once.
    StepSkills blamed;
    for (std::size_t bug = 0; bug < GeneralBugs.size() && !right; ++bug) {
        const std::optional<Skill> skill = SkillOf(Bug{GeneralBugs[bug]});
        if (matching[bug] && skill && step.skills.Has(*skill) && !blamed.Has(*skill)) {
            blamed.skills[blamed.count++] = *skill;
        }
    }
    for (const Skill skill : blamed.count > 0 ? blamed : step.skills) {
        Trace(skill, right);
    }
}

// Bayesian knowledge tracing: the estimate is updated by the answer, then raised by the chance of
// learning from the step. With known 0.5, slip 0.1, guess 0.2 and learn 0.1, a right answer gives
// 0.45 / 0.55 = 0.82, then 0.84; a wrong one gives 0.05 / 0.45 = 0.11, then 0.20.
void LearnerModel::Trace(Skill skill, bool right) {
    double& known = known_[IndexOf(skill)];
    const double likelyKnown = right ? known * (1.0 - Tracing.slip)  //
                                     : known * Tracing.slip;
    const double likelyUnknown = right ? (1.0 - known) * Tracing.guess  //
                                       : (1.0 - known) * (1.0 - Tracing.guess);
    const double posterior = likelyKnown / (likelyKnown + likelyUnknown);
    known = posterior + (1.0 - posterior) * Tracing.learn;
    ++attempts_[IndexOf(skill)];
    if (!right) {
        ++wrong_[IndexOf(skill)];
        lastSlip_[IndexOf(skill)] = exercises_;
    }
}

// Returns true when a reported bug is dropped and its evidence wiped, so that the caller can clear
// what it keeps beside it.
bool LearnerModel::Weigh(Evidence& evidence, bool matches, double slips) const {
    ++evidence.occasions;
    if (matches) {
        ++evidence.matches;
        evidence.rightsInARow = 0;
        // Several matches in one exercise count as one exercise, so a single bad sheet cannot
        // stand for a lasting habit.
        if (evidence.lastExercise != exercises_) {
            evidence.lastExercise = exercises_;
            ++evidence.exercises;
        }
    } else {
        // Counts every occasion without a match, including a wrong digit of another kind.
        ++evidence.rightsInARow;
    }
    if (evidence.reported && evidence.rightsInARow >= BugBelief.rightsToDrop) {
        evidence = {};
        return true;
    }
    // Once reported, a bug stays so until the drop above, even if its weight sinks below the
    // threshold in between.
    evidence.reported = evidence.reported || IsBelieved(evidence, 0, slips);
    return false;
}

// Every wrong ones digit the fact could be given is a bug of its own: the
// entry shows one of them, or none when it is right or no digit.
void LearnerModel::WeighFact(const StepFacts& step, std::optional<int> entered) {
    std::array<Evidence, 10>& wrongs = facts_[FactIndex(*step.fact)];
    // Takes the carry off again to get the fact's own ones digit. For 7 x 8 + 5 = 61 that is 1 - 5
    // = -4, and adding 10 before the second remainder makes it 6, as in 56.
    const int rightUnits = ((step.right - step.carry) % 10 + 10) % 10;
    // A fact not yet known goes wrong far more often than a slip, in any
    // digit: the test weighs the bug against the fact's own share of wrongs.
    const std::size_t fact = IndexOf(*step.fact);
    // The attempts can still be 0 here, when TraceStep blamed another skill for the wrong digit,
    // hence the floor of 1.
    const double slips =
        std::max(BugBelief.slips, static_cast<double>(wrong_[fact]) / std::max(1, attempts_[fact]));
    for (int units = 0; units < 10; ++units) {
        if (units != rightUnits) {
            Weigh(wrongs[static_cast<std::size_t>(units)],
                  entered && (units + step.carry) % 10 == *entered, slips);
        }
    }
}

// The entries another bug explains away count neither for nor against it.
bool LearnerModel::IsBelieved(const Evidence& evidence, int explainedAway, double slips) {
    // Only the matches shrink; the misses are still counted from all the matches, so explained
    // entries do not turn into misses.
    const int matches = evidence.matches - explainedAway;
    const double weight =
        matches * MatchWeightFor(slips) + (evidence.occasions - evidence.matches) * MissWeight;
    return matches >= BugBelief.entries && evidence.exercises >= BugBelief.exercises &&
           weight >= ReportWeight;
}

// The bugs that pass the test, the strongest first, each believed only for
// what the ones believed before it leave unexplained.
std::vector<std::size_t> LearnerModel::GeneralBelieved() const {
    std::vector<std::size_t> candidates;
    for (std::size_t bug = 0; bug < GeneralBugs.size(); ++bug) {
        if (general_[bug].reported) {
            candidates.push_back(bug);
        }
    }
    // Ranked by full weight, before anything is explained away; equal weights keep the order of
    // GeneralBugs.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](std::size_t one, std::size_t other) {
                         const auto weight = [this](std::size_t bug) {
                             const Evidence& evidence = general_[bug];
                             return evidence.matches * MatchWeightFor(BugBelief.slips) +
                                    (evidence.occasions - evidence.matches) * MissWeight;
                         };
                         return weight(one) > weight(other);
                     });
    std::vector<std::size_t> believed;
    for (const std::size_t bug : candidates) {
        int explainedAway = 0;
        for (const std::size_t stronger : believed) {
            // The largest overlap is taken, not the sum, since the same entry may be shared with
            // several stronger bugs. Overlaps of 3 and 2 take away 3.
            explainedAway = std::max(explainedAway, shared_[bug][stronger]);
        }
        if (IsBelieved(general_[bug], explainedAway)) {
            believed.push_back(bug);
        }
    }
    return believed;
}

double LearnerModel::Mastery(Skill skill) const {
    return known_[IndexOf(skill)];
}

bool LearnerModel::HasMastered(Skill skill) const {
    return Mastery(skill) >= MasteryLevel;
}

bool LearnerModel::HasMasteredCarrying() const {
    return HasMastered(Skill::CarryAfterMultiplying) && HasMastered(Skill::CarryInSum);
}

int LearnerModel::WrongAttempts(Skill skill) const {
    return wrong_[IndexOf(skill)];
}

// General bugs are tested again against each other, while a wrong fact needs only its reported
// flag. The count given is of all matches, even those a stronger bug explains.
std::vector<ReportedBug> LearnerModel::ReportedBugs() const {
    std::vector<ReportedBug> bugs;
    for (const std::size_t bug : GeneralBelieved()) {
        bugs.push_back({{GeneralBugs[bug]}, general_[bug].matches});
    }
    for (std::size_t fact = 0; fact < FactCount; ++fact) {
        for (int units = 0; units < 10; ++units) {
            const Evidence& evidence = facts_[fact][static_cast<std::size_t>(units)];
            if (evidence.reported) {
                bugs.push_back(
                    {{BugKind::FactWrong, SkillAt(NamedSkills + fact), units}, evidence.matches});
            }
        }
    }
    // On equal counts the general bugs stay ahead of the facts, as they were added first.
    std::stable_sort(bugs.begin(), bugs.end(),
                     [](const ReportedBug& one, const ReportedBug& other) {
                         return one.answers > other.answers;
                     });
    return bugs;
}

// Weakest first, which SkillToReview relies on. Skills without an attempt, or without a wrong one
// if wrongOnly is set, are left out, as their low starting estimate says nothing about the
// learner.
std::vector<Skill> LearnerModel::Unmastered(bool factsOnly, bool wrongOnly) const {
    std::vector<Skill> found;
    for (std::size_t index = 0; index < SkillCount; ++index) {
        const Skill skill = SkillAt(index);
        const int evidence = wrongOnly ? wrong_[index] : attempts_[index];
        if ((!factsOnly || IsMultiplyingFact(skill)) && evidence > 0 && !HasMastered(skill)) {
            found.push_back(skill);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [this](Skill one, Skill other) { return Mastery(one) < Mastery(other); });
    return found;
}

std::vector<Skill> LearnerModel::WeakFacts() const {
    return Unmastered(true, true);
}

std::vector<Skill> LearnerModel::WeakSkills() const {
    return Unmastered(false, true);
}

std::vector<Skill> LearnerModel::FactsNotMastered() const {
    return Unmastered(true, false);
}

std::vector<Skill> LearnerModel::FactsDueNext() const {
    std::vector<Skill> due;
    for (std::size_t index = 0; index < SkillCount; ++index) {
        const int slipped = lastSlip_[index];
        // Counts from the latest slip to the exercise about to be posed: a fact that slipped in
        // exercise 5 is due in 6, 8 and 12, unless it slips again and starts over. A last slip of
        // 0 means none.
        const int after = exercises_ + 1 - slipped;
        if (slipped > 0 && IsMultiplyingFact(SkillAt(index)) &&
            std::find(ReturnsAfter.begin(), ReturnsAfter.end(), after) != ReturnsAfter.end()) {
            due.push_back(SkillAt(index));
        }
    }
    return due;
}

// A reported bug comes before any weak skill, and bugs that belong to no skill are passed over.
std::optional<Skill> LearnerModel::SkillToReview() const {
    for (const ReportedBug& reported : ReportedBugs()) {
        if (const std::optional<Skill> skill = SkillOf(reported.bug)) {
            return skill;
        }
    }
    const std::vector<Skill> weak = WeakSkills();
    return weak.empty() ? std::nullopt : std::optional(weak.front());
}

// A bug is reminded of only where it would write a digit in this step, the one with the most
// answers first. The fact is looked at only when no bug applies.
std::optional<Reminder> LearnerModel::ReminderFor(const Sheet& sheet, std::size_t step) const {
    for (const ReportedBug& reported : ReportedBugs()) {
        if (BugDigit(reported.bug, sheet, step)) {
            return Reminder{reported.bug.kind, std::nullopt};
        }
    }
    const Working working = sheet.WorkingOf(sheet.CellOfStep(step));
    if (!working.multiplies) {
        return std::nullopt;
    }
    const Skill fact = MultiplyingSkill(working.terms[0], working.terms[1]);
    if (wrong_[IndexOf(fact)] >= WrongsToRemind && !HasMastered(fact)) {
        return Reminder{std::nullopt, fact};
    }
    return std::nullopt;
}

}  // namespace tutor
