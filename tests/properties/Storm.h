#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/RuleCheck.h"
#include "support/ScoringModel.h"
#include "tutor/ClockRandom.h"
#include "tutor/Tutor.h"

namespace storm {

enum class ActKind : std::uint8_t { Click, DoubleClick, Change, NewProblem, About };

// What a change leaves in the box, told relative to the digit the step
// expects so that a sequence keeps its meaning after acts are dropped.
enum class Text : std::uint8_t {
    Empty,
    ExpectedDigit,
    OtherDigit,
    Space,
    LeadingZero,       // "05" for 5
    FullWidthDigit,    // U+FF10..U+FF19
    ArabicIndicDigit,  // U+0660..U+0669
    DevanagariDigit,   // U+0966..U+096F
    DigitTwice,        // "55" for 5
    Megabyte,          // a pasted page: the digit a million times over
};

struct Act {
    ActKind kind = ActKind::About;
    std::size_t box = 0;  // the box's place among the sheet's answer cells
    Text text = Text::Empty;
    std::uint8_t offset = 1;  // how far OtherDigit lies from the expected one, 1..9
};

inline constexpr std::size_t Megabyte = std::size_t{1} << 20;

inline std::string TextOf(const Act& act, int digit) {
    const auto utf8 = [](std::initializer_list<int> bytes) {
        std::string text;
        for (const int byte : bytes) {
            text += static_cast<char>(byte);
        }
        return text;
    };
    const char ascii = static_cast<char>('0' + digit);
    switch (act.text) {
        case Text::Empty:
            return "";
        case Text::ExpectedDigit:
            return {ascii};
        case Text::OtherDigit:
            return {static_cast<char>('0' + (digit + act.offset) % 10)};
        case Text::Space:
            return " ";
        case Text::LeadingZero:
            return std::string{'0', ascii};
        case Text::FullWidthDigit:
            return utf8({0xEF, 0xBC, 0x90 + digit});
        case Text::ArabicIndicDigit:
            return utf8({0xD9, 0xA0 + digit});
        case Text::DevanagariDigit:
            return utf8({0xE0, 0xA5, 0xA6 + digit});
        case Text::DigitTwice:
            return {ascii, ascii};
        case Text::Megabyte: {
            // Braces would make a string of two characters, the count and the digit.
            std::string page(Megabyte, ascii);
            return page;
        }
    }
    return "";
}

// The model numbers the boxes as the grid does: Edit6..Edit15 for the
// specified exercise, the answer's after the question's.
inline int NumberOf(std::size_t box, int questionBoxes) {
    return static_cast<int>(box) + questionBoxes + 1;
}

inline std::size_t BoxNumbered(int number, int questionBoxes) {
    return static_cast<std::size_t>(number - questionBoxes - 1);
}

// By the box's place among the answer boxes, which every sheet numbers alike.
inline std::string BoxName(std::size_t box) {
    return "answer box " + std::to_string(box + 1);
}

inline std::string Describe(const Act& act, int digit) {
    switch (act.kind) {
        case ActKind::Click:
            return "click " + BoxName(act.box);
        case ActKind::DoubleClick:
            return "double click " + BoxName(act.box);
        case ActKind::Change: {
            const std::string text = TextOf(act, digit);
            const std::string shown = act.text == Text::Megabyte
                                          ? "1 MB of " + std::string(1, text[0])
                                          : "\"" + text + "\"";
            return "change " + BoxName(act.box) + " to " + shown;
        }
        case ActKind::NewProblem:
            return "New problem";
        case ActKind::About:
            return "About";
    }
    return "";
}

// A learner who mostly follows the method, and often does not.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : engine_(seed) {}

    Act Next(const model::Learner& learner) {
        const bool finished = learner.CurrentPhase() == model::Phase::Finished;
        Act act;
        act.kind = Pick<ActKind>({{ActKind::Click, 350},
                                  {ActKind::DoubleClick, 50},
                                  {ActKind::Change, 550},
                                  {ActKind::NewProblem, finished ? 100 : 8},
                                  {ActKind::About, 8}});
        const std::optional<int> boxOfStep = learner.BoxOfStep();
        const int first = learner.FirstAnswerBox();
        const int box =
            boxOfStep && Below(10) < 6 ? *boxOfStep : first + Below(learner.StepCount());
        act.box = BoxNumbered(box, first - 1);
        act.text = Pick<Text>({{Text::Empty, 100},
                               {Text::ExpectedDigit, 400},
                               {Text::OtherDigit, 150},
                               {Text::Space, 50},
                               {Text::LeadingZero, 50},
                               {Text::FullWidthDigit, 50},
                               {Text::ArabicIndicDigit, 30},
                               {Text::DevanagariDigit, 30},
                               {Text::DigitTwice, 50},
                               {Text::Megabyte, 2}});
        act.offset = static_cast<std::uint8_t>(1 + Below(9));
        return act;
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    template <typename T>
    T Pick(std::initializer_list<std::pair<T, int>> weighted) {
        int total = 0;
        for (const auto& [value, weight] : weighted) {
            total += weight;
        }
        int left = Below(total);
        for (const auto& [value, weight] : weighted) {
            if (left < weight) {
                return value;
            }
            left -= weight;
        }
        return weighted.begin()->first;
    }

    std::mt19937 engine_;
};

// One run of the program's logic as the learner meets it, behind a window
// that, like the real one, delivers nothing from a disabled box or from one
// whose digit it keeps, and no change when a box's text stays the same.
class Session {
public:
    Session(std::uint32_t seed, int score, tutor::Practice practice = {})
        : tutor_(state_, window_, random_), learner_(score) {
        random_.Seed(seed);
        state_.Practice = practice;
        if (practice.mode != tutor::Practice::Mode::Specified) {
            learner_.AllowReminders();
        }
        tutor_.ForgetLastExercise();
        tutor_.MakeProblem();
        tutor_.BeginRun();
        // As if the run had already earned this much.
        state_.Score = static_cast<std::int16_t>(score);
        window_.SetCaption(tutor::Label::Score, {tutor::Tutor::ScoreLine, {score}});
        exercise_ = Shown(Seen());
        learner_.Pose(exercise_);
    }

    [[nodiscard]] const model::Learner& Learner() const { return learner_; }
    [[nodiscard]] int DigitOfStep() const { return learner_.DigitOfStep().value_or(0); }

    void Play(const Act& act) {
        const int box = NumberOf(act.box, exercise_.QuestionBoxes());
        // A box left from a larger sheet, once acts are dropped, is not there.
        const bool there = act.box < window_.AnswerCount();
        const tutor::Cell cell = there ? CellOf(act.box) : tutor::Cell{};
        switch (act.kind) {
            case ActKind::Click:
            case ActKind::DoubleClick:
                // The second press of a double click raises nothing.
                if (there && window_.IsEnabled(cell)) {
                    tutor_.CellChosen(cell);
                    learner_.Act(model::Event::Click, box);
                }
                break;
            case ActKind::Change: {
                std::string text = TextOf(act, DigitOfStep());
                if (there && window_.IsEnabled(cell) && !window_.IsKept(cell) &&
                    window_.AnswerText(cell) != text) {
                    learner_.Act(model::Event::Change, box, text);
                    window_.Type(cell, text);
                    tutor_.CellTextChanged(cell, std::move(text));
                }
                break;
            }
            case ActKind::NewProblem:
                tutor_.MakeProblem();
                learner_.Act(model::Event::NewProblem);
                break;
            case ActKind::About:
                learner_.Act(model::Event::About);
                break;
        }
    }

    // The first rule the tutor and window break after an act, if any;
    // posed tells that the act was New problem.
    std::optional<std::string> Broken(bool posed) {
        const rules::Observed seen = Seen();
        if (posed) {
            const model::Exercise shown = Shown(seen);
            std::vector<std::string> answers(window_.AnswerCount());
            for (std::size_t index = 0; index < answers.size(); ++index) {
                answers[index] = window_.AnswerText(CellOf(index));
            }
            if (auto broken = rules::NewProblemBroken(exercise_, shown, answers)) {
                return broken;
            }
            exercise_ = shown;
            learner_.Pose(exercise_);
        }
        learner_.HearReminder(seen.line2);
        if (auto broken = rules::Broken(seen, state_, learner_, exercise_)) {
            return broken;
        }
        if (state_.Phase == tutor::Phase::EnterDigit &&
            window_.Focus() !=
                CellOf(BoxNumbered(*learner_.BoxOfStep(), exercise_.QuestionBoxes()))) {
            return "the box of step " + std::to_string(state_.Step) + " lacks the focus";
        }
        return KeptBroken();
    }

private:
    [[nodiscard]] tutor::Cell CellOf(std::size_t box) const {
        return window_.LaidOut().Cells().at(box);
    }

    [[nodiscard]] model::Exercise Shown(const rules::Observed& seen) const {
        return rules::Shown(seen.question, rules::MultiplierDigits(state_.Practice))
            .value_or(model::Exercise{});
    }

    // Exactly the steps done keep their boxes' texts, each its right digit.
    [[nodiscard]] std::optional<std::string> KeptBroken() const {
        const auto done = static_cast<std::size_t>(learner_.CurrentStep() - 1);
        const std::vector<model::Step>& steps = learner_.Steps();
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const model::Step& step = steps[index];
            const std::size_t box = BoxNumbered(step.box, exercise_.QuestionBoxes());
            if (window_.IsKept(CellOf(box)) != (index < done)) {
                return BoxName(box) + (index < done ? " does not keep its digit, judged right"
                                                    : " keeps a digit not yet judged right");
            }
            const std::string digit = std::to_string(exercise_.DigitOf(step));
            if (index < done && window_.AnswerText(CellOf(box)) != digit) {
                return BoxName(box) + " keeps \"" + window_.AnswerText(CellOf(box)) + "\", not " +
                       digit;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] rules::Observed Seen() const {
        rules::Observed seen;
        seen.question.resize(window_.QuestionCount());
        for (std::size_t index = 0; index < seen.question.size(); ++index) {
            seen.question[index] = window_.Question(index);
        }
        seen.line1 = window_.Caption(tutor::Label::Msgs1);
        seen.line2 = window_.Caption(tutor::Label::Msgs2);
        seen.scoreLine = window_.Caption(tutor::Label::Score);
        seen.enabledAnswers = window_.EnabledBoxes();
        return seen;
    }

    tutor::TutorState state_;
    fakes::FakeWindow window_;
    tutor::ClockRandom random_;
    tutor::Tutor tutor_;
    model::Learner learner_;
    model::Exercise exercise_;
};

}  // namespace storm
