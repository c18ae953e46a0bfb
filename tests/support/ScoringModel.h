#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/WrittenMethod.h"

// What the learner should see, worked out from the rules alone: the order
// of the written method and the table of judgements are data here, and the
// digits to enter come from the question shown, not from the tutor's state.
namespace model {

enum class Phase : std::uint8_t { ChooseBox, EnterDigit, Finished };

enum class Event : std::uint8_t { Click, Change, NewProblem, About };

enum class Condition : std::uint8_t {
    Always,
    BoxOfStep,      // the click was on the box of the step
    ExpectedDigit,  // the box of the step now holds exactly its digit, before the last step
    LastDigit,      // the same, at the last step
};

enum class StepMove : std::uint8_t { Stay, Next, First };

// A line the rule leaves as it is.
inline constexpr const char* Unchanged = nullptr;
// Message line 2 after a hint: the hint's words are the hint logic's own, and
// its own tests check them.
inline constexpr const char* AnyHint = "(a hint)";
// In practice, once in an exercise, line 2 may tell what the learner's model
// finds bears on the box just chosen in place of the usual line; what it
// says is the model's to say, and its own tests check it.
inline constexpr const char* AfterRightBox = "Now enter correct digit for that box.";
inline constexpr std::array<const char*, 5> Reminders{
    "Remember the carry here.", "Multiply first, then add the carry.",
    "Write the ones here and carry the tens.", "Each line starts one column further left.",
    "This line multiplies."};
inline bool IsReminder(const std::string& line) {
    return line.starts_with("Careful: ") ||
           std::find(Reminders.begin(), Reminders.end(), line) != Reminders.end();
}

inline constexpr int FullPoints = 4;
// What completing a step earns after 0, 1, 2 or 3 hint levels.
inline constexpr std::array<int, 4> PointsAfterHints{4, 2, 2, 0};

struct Rule {
    Phase from;
    Event event;
    Condition condition;
    Phase to;
    StepMove step;
    int points;
    const char* line1;
    const char* line2;
};

// Tried in order; the first row whose phase, event and condition hold applies.
inline constexpr std::array<Rule, 15> Rules{{
    {Phase::ChooseBox, Event::Click, Condition::BoxOfStep, Phase::EnterDigit, StepMove::Stay, 4,
     "Right box, yes", AfterRightBox},
    {Phase::ChooseBox, Event::Click, Condition::Always, Phase::ChooseBox, StepMove::Stay, -2,
     "No, sorry... try again", Unchanged},
    {Phase::EnterDigit, Event::Click, Condition::Always, Phase::EnterDigit, StepMove::Stay, 0, "",
     Unchanged},
    {Phase::Finished, Event::Click, Condition::Always, Phase::Finished, StepMove::Stay, 0, "",
     Unchanged},
    {Phase::EnterDigit, Event::Change, Condition::ExpectedDigit, Phase::ChooseBox, StepMove::Next,
     4, "Correct digit, good", "Click on the box which should be done next."},
    {Phase::EnterDigit, Event::Change, Condition::LastDigit, Phase::Finished, StepMove::Next, 4,
     "Problem completed! Well done!", "          (Click 'New problem' or 'Quit')"},
    {Phase::EnterDigit, Event::Change, Condition::Always, Phase::EnterDigit, StepMove::Stay, -1,
     "No, sorry...", Unchanged},
    {Phase::ChooseBox, Event::Change, Condition::Always, Phase::ChooseBox, StepMove::Stay, 0, "",
     Unchanged},
    {Phase::Finished, Event::Change, Condition::Always, Phase::Finished, StepMove::Stay, 0, "",
     Unchanged},
    {Phase::ChooseBox, Event::NewProblem, Condition::Always, Phase::ChooseBox, StepMove::First, 0,
     "Now try this one....", ""},
    {Phase::EnterDigit, Event::NewProblem, Condition::Always, Phase::ChooseBox, StepMove::First, 0,
     "Now try this one....", ""},
    {Phase::Finished, Event::NewProblem, Condition::Always, Phase::ChooseBox, StepMove::First, 0,
     "Now try this one....", ""},
    {Phase::ChooseBox, Event::About, Condition::Always, Phase::ChooseBox, StepMove::Stay, 0,
     Unchanged, Unchanged},
    {Phase::EnterDigit, Event::About, Condition::Always, Phase::EnterDigit, StepMove::Stay, 0,
     Unchanged, Unchanged},
    {Phase::Finished, Event::About, Condition::Always, Phase::Finished, StepMove::Stay, 0,
     Unchanged, Unchanged},
}};

struct Step {
    int box;    // the number of the answer box in the grid, 6..15 for the specified exercise
    int line;   // 1.. the lines of working from the top, then the product
    int place;  // in the line's own digits: 1 for units, 10 for tens, ...
};

// The specified exercise's steps: each line of working right to left; the
// second partial product sits one column to the left, so its units digit
// goes in the tens column's box.
inline constexpr std::array<Step, 10> Steps{{
    {8, 1, 1},
    {7, 1, 10},
    {6, 1, 100},
    {11, 2, 1},
    {10, 2, 10},
    {9, 2, 100},
    {15, 3, 1},
    {14, 3, 10},
    {13, 3, 100},
    {12, 3, 1000},
}};

inline constexpr int HighestScore = 32767;

// An exercise as the five question boxes show it.
struct Exercise {
    int multiplicand = 0;
    int multiplier = 0;

    bool operator==(const Exercise&) const = default;

    [[nodiscard]] int FirstPartial() const { return multiplicand * (multiplier % 10); }
    [[nodiscard]] int SecondPartial() const { return multiplicand * (multiplier / 10 % 10); }
    [[nodiscard]] int Product() const { return multiplicand * multiplier; }

    [[nodiscard]] int QuestionBoxes() const {
        return written::DigitCount(multiplicand) + written::DigitCount(multiplier);
    }
    [[nodiscard]] int LineCount() const { return written::LineCount(multiplier); }
    [[nodiscard]] int LineValue(int line) const {
        return written::LineValue(multiplicand, multiplier, line);
    }
    [[nodiscard]] int DigitOf(const Step& step) const {
        return LineValue(step.line) / step.place % 10;
    }

    // The boxes, numbered on from the question's, line by line left to
    // right, a box per digit; the steps take each line right to left.
    [[nodiscard]] std::vector<Step> StepsOf() const {
        std::vector<Step> steps;
        if (multiplicand == 0) {
            return steps;
        }
        int box = QuestionBoxes() + 1;
        for (int line = 1; line <= LineCount(); ++line) {
            const int digits = written::DigitCount(LineValue(line));
            int place = 1;
            for (int digit = digits - 1; digit >= 0; --digit) {
                steps.push_back({box + digit, line, place});
                place *= 10;
            }
            box += digits;
        }
        return steps;
    }
};

class Learner {
public:
    // A run's opening lines, with the score the run has reached.
    explicit Learner(int score)
        : score_(score),
          line_{"Welcome to the long multiplication helper!",
                "Click on the box which should be done first.",
                "Score is " + std::to_string(score)} {}

    void Pose(const Exercise& exercise) {
        exercise_ = exercise;
        steps_ = exercise.StepsOf();
        reminded_ = false;
    }

    // The run practises: it may remind the learner, once an exercise.
    void AllowReminders() { remindersAllowed_ = true; }
    // Takes the line shown for the exercise's one reminder, where one may stand.
    void HearReminder(const std::string& shown) {
        if (remindersAllowed_ && !reminded_ && line_[1] == AfterRightBox && IsReminder(shown)) {
            line_[1] = shown;
            reminded_ = true;
        }
    }

    // The box the learner should click next, while there is one.
    [[nodiscard]] std::optional<int> BoxOfStep() const {
        if (step_ > StepCount()) {
            return std::nullopt;
        }
        return steps_[static_cast<std::size_t>(step_ - 1)].box;
    }
    [[nodiscard]] std::optional<int> DigitOfStep() const {
        if (step_ > StepCount()) {
            return std::nullopt;
        }
        return exercise_.DigitOf(steps_[static_cast<std::size_t>(step_ - 1)]);
    }
    [[nodiscard]] int StepCount() const { return static_cast<int>(steps_.size()); }
    [[nodiscard]] const std::vector<Step>& Steps() const { return steps_; }
    // The answer boxes' numbers run from the first on, a box per step.
    [[nodiscard]] int FirstAnswerBox() const { return exercise_.QuestionBoxes() + 1; }

    // A request for a hint: a level more, unless it named the mistake of
    // the last entry. Whether it did is the hint logic's to say.
    void Hint(bool namedMistake) {
        if (phase_ == Phase::Finished) {
            return;
        }
        line_[1] = AnyHint;
        if (!namedMistake) {
            hintLevel_ = std::min(hintLevel_ + 1, static_cast<int>(PointsAfterHints.size()) - 1);
        }
        entryToName_ = false;
    }
    // The last entry was wrong and no hint has come since.
    [[nodiscard]] bool EntryToName() const { return entryToName_; }

    // A click on, or a change of the text of, the answer box `box`.
    void Act(Event event, int box = 0, const std::string& text = {}) {
        const Rule& rule = RuleFor(event, box, text);
        int points = rule.points;
        if (points == FullPoints) {
            points = PointsAfterHints[static_cast<std::size_t>(hintLevel_)];
        }
        // A step is completed, or the exercise left: the next step starts unhelped.
        if (rule.step != StepMove::Stay || rule.to != rule.from) {
            hintLevel_ = 0;
            entryToName_ = false;
        }
        if (rule.event == Event::Change && rule.points < 0) {
            entryToName_ = true;
        }
        phase_ = rule.to;
        if (rule.step == StepMove::Next) {
            ++step_;
        } else if (rule.step == StepMove::First) {
            step_ = 1;
        }
        if (rule.line1 != Unchanged) {
            line_[0] = rule.line1;
        }
        if (rule.line2 != Unchanged) {
            line_[1] = rule.line2;
        }
        if (rule.points != 0) {
            score_ = std::clamp(score_ + points, 0, HighestScore);
            line_[2] = "Score is " + std::to_string(score_);
        }
    }

    [[nodiscard]] Phase CurrentPhase() const { return phase_; }
    [[nodiscard]] int CurrentStep() const { return step_; }
    [[nodiscard]] int Score() const { return score_; }
    [[nodiscard]] const std::string& Line1() const { return line_[0]; }
    [[nodiscard]] const std::string& Line2() const { return line_[1]; }
    [[nodiscard]] const std::string& ScoreLine() const { return line_[2]; }

private:
    [[nodiscard]] bool Holds(Condition condition, int box, const std::string& text) const {
        switch (condition) {
            case Condition::Always:
                return true;
            case Condition::BoxOfStep:
                return BoxOfStep() == box;
            case Condition::ExpectedDigit:
            case Condition::LastDigit: {
                const bool last = step_ == StepCount();
                const std::optional<int> digit = DigitOfStep();
                return box == BoxOfStep() && digit && text == std::to_string(*digit) &&
                       last == (condition == Condition::LastDigit);
            }
        }
        return false;
    }

    [[nodiscard]] const Rule& RuleFor(Event event, int box, const std::string& text) const {
        return *std::find_if(Rules.begin(), Rules.end(), [&](const Rule& rule) {
            return rule.from == phase_ && rule.event == event && Holds(rule.condition, box, text);
        });
    }

    Exercise exercise_;
    std::vector<Step> steps_;
    Phase phase_ = Phase::ChooseBox;
    int step_ = 1;
    int score_;
    int hintLevel_ = 0;  // the levels shown for the open step
    bool entryToName_ = false;
    std::array<std::string, 3> line_;  // message lines 1 and 2, then the score line
    bool remindersAllowed_ = false;
    bool reminded_ = false;  // in the exercise on screen
};

}  // namespace model
