#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/ScoringModel.h"
#include "support/WrittenMethod.h"
#include "tutor/TutorState.h"

// The rules both storms hold the program to after each act, whichever
// window, fake or real, they read the program back from.
namespace rules {

// What a storm reads back from its window.
struct Observed {
    // The question boxes' texts, Edit1.., the multiplicand's digits first.
    std::vector<std::string> question = std::vector<std::string>(5);
    std::string line1;
    std::string line2;
    std::string scoreLine;
    std::string enabledAnswers;  // the enabled answer boxes' numbers, such as "6 7 8"
};

inline std::string Name(const model::Exercise& exercise) {
    return std::to_string(exercise.multiplicand) + " x " + std::to_string(exercise.multiplier);
}

inline bool IsDigit(const std::string& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// The exercise the question boxes show, once each holds one ASCII digit: the
// last multiplierDigits of them are the multiplier's.
inline std::optional<model::Exercise> Shown(const std::vector<std::string>& question,
                                            std::size_t multiplierDigits = 2) {
    model::Exercise exercise;
    for (std::size_t index = 0; index < question.size(); ++index) {
        if (!IsDigit(question[index])) {
            return std::nullopt;
        }
        int& factor = index + multiplierDigits < question.size() ? exercise.multiplicand
                                                                 : exercise.multiplier;
        factor = 10 * factor + (question[index][0] - '0');
    }
    return exercise;
}

// The shape the practice poses now: a review's is that of a rung up to the
// one reached.
inline tutor::Shape ShapePosed(const tutor::Practice& practice) {
    if (!practice.review) {
        return practice.Current().shape;
    }
    const auto* const reached = tutor::Rungs.begin() + practice.rung;
    const bool ofARungReached =
        std::any_of(tutor::Rungs.begin(), reached,
                    [&](const tutor::Rung& rung) { return rung.shape == practice.review->shape; });
    return ofARungReached ? practice.review->shape : tutor::Shape{};
}

// How many of the question's digits are the multiplier's.
inline std::size_t MultiplierDigits(const tutor::Practice& practice) {
    return practice.mode == tutor::Practice::Mode::Specified
               ? 2
               : static_cast<std::size_t>(ShapePosed(practice).multiplierDigits);
}

// The specified exercise's limits, or those of the practice's shape: its digit
// counts, and no 0 in the multiplier.
inline bool FitsTheLimits(const model::Exercise& exercise, const tutor::Practice& practice) {
    const auto within = [](int value, int lowest, int highest) {
        return value >= lowest && value <= highest;
    };
    if (practice.mode == tutor::Practice::Mode::Specified) {
        return within(exercise.multiplicand, 100, 299) && within(exercise.multiplier / 10, 1, 3) &&
               within(exercise.FirstPartial(), 100, 999) &&
               within(exercise.SecondPartial(), 100, 999) && within(exercise.Product(), 1000, 9999);
    }
    const tutor::Shape shape = ShapePosed(practice);
    const std::string multiplier = std::to_string(exercise.multiplier);
    return written::DigitCount(exercise.multiplicand) == shape.multiplicandDigits &&
           static_cast<int>(multiplier.size()) == shape.multiplierDigits &&
           multiplier.find('0') == std::string::npos;
}

// New problem repeats neither factor and leaves every answer box empty;
// answers are the texts of the answer boxes, Edit6.. for the specified exercise.
inline std::optional<std::string> NewProblemBroken(const model::Exercise& before,
                                                   const model::Exercise& after,
                                                   std::span<const std::string> answers) {
    if (after.multiplicand == before.multiplicand || after.multiplier == before.multiplier) {
        return "New problem repeats a factor of " + Name(before) + " in " + Name(after);
    }
    for (std::size_t index = 0; index < answers.size(); ++index) {
        if (!answers[index].empty()) {
            return "New problem left text in Edit" +
                   std::to_string(static_cast<int>(index) + after.QuestionBoxes() + 1);
        }
    }
    return std::nullopt;
}

// The first rule broken, if any: the question shows the exercise last posed
// and the tutor works, within the limits; score, lines, step and phase are
// the model's; the boxes the phase allows are the enabled ones.
inline std::optional<std::string> Broken(const Observed& seen, const tutor::TutorState& state,
                                         const model::Learner& learner,
                                         const model::Exercise& posed) {
    const auto expected = [](const std::string& want, const std::string& got) {
        return "expected \"" + want + "\", got \"" + got + "\"";
    };
    for (std::size_t index = 0; index < seen.question.size(); ++index) {
        if (!IsDigit(seen.question[index])) {
            return "question box Edit" + std::to_string(index + 1) + " reads \"" +
                   seen.question[index] + "\"";
        }
    }
    const model::Exercise shown = *Shown(seen.question, MultiplierDigits(state.Practice));
    const model::Exercise worked{state.Multiplicand, state.Multiplier};
    if (shown != posed) {
        return "the question changed from " + Name(posed) + " to " + Name(shown);
    }
    if (shown != worked) {
        return "the question shows " + Name(shown) + " but the tutor works " + Name(worked);
    }
    if (!FitsTheLimits(shown, state.Practice)) {
        return "the question " + Name(shown) + " breaks the exercise's limits";
    }

    // Being 16 bits wide, the score cannot pass 32767; the model says whether it wrapped.
    if (state.Score != learner.Score()) {
        return "score: " + expected(std::to_string(learner.Score()), std::to_string(state.Score));
    }
    struct Line {
        const char* name;
        const std::string& want;
        const std::string& got;
    };
    for (const Line& line : {Line{"message line 1", learner.Line1(), seen.line1},
                             Line{"message line 2", learner.Line2(), seen.line2},
                             Line{"score line", learner.ScoreLine(), seen.scoreLine}}) {
        const bool anyHint = line.want == model::AnyHint && !line.got.empty();
        if (line.got != line.want && !anyHint) {
            return std::string(line.name) + ": " + expected(line.want, line.got);
        }
    }

    const int step = state.Step;
    const auto phase = static_cast<int>(state.Phase);
    const int afterLast = learner.StepCount() + 1;
    if (step < 1 || step > afterLast ||
        (state.Phase == tutor::Phase::Finished) != (step == afterLast)) {
        return "step " + std::to_string(step) + " disagrees with phase " + std::to_string(phase);
    }
    if (step != learner.CurrentStep() || phase != static_cast<int>(learner.CurrentPhase())) {
        return "step/phase: " +
               expected(std::to_string(learner.CurrentStep()) + "/" +
                            std::to_string(static_cast<int>(learner.CurrentPhase())),
                        std::to_string(step) + "/" + std::to_string(phase));
    }
    std::string every;
    for (int box = learner.FirstAnswerBox(); box < learner.FirstAnswerBox() + learner.StepCount();
         ++box) {
        every += (every.empty() ? "" : " ") + std::to_string(box);
    }
    const std::string enabled =
        state.Phase == tutor::Phase::EnterDigit ? std::to_string(*learner.BoxOfStep()) : every;
    if (seen.enabledAnswers != enabled) {
        return "enabled answer boxes: " + expected(enabled, seen.enabledAnswers);
    }
    return std::nullopt;
}

}  // namespace rules
