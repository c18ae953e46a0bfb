#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "support/ScoringModel.h"
#include "tutor/TutorState.h"

// The rules both storms hold the program to after each act, whichever
// window, fake or real, they read the program back from.
namespace rules {

// What a storm reads back from its window.
struct Observed {
    std::array<std::string, 5> question;  // the question boxes' texts, Edit1..Edit5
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

// The exercise the question boxes show, once each holds one ASCII digit.
inline std::optional<model::Exercise> Shown(const std::array<std::string, 5>& question) {
    std::array<int, 5> digits{};
    for (std::size_t index = 0; index < question.size(); ++index) {
        if (!IsDigit(question[index])) {
            return std::nullopt;
        }
        digits[index] = question[index][0] - '0';
    }
    return model::Exercise{100 * digits[0] + 10 * digits[1] + digits[2],
                           10 * digits[3] + digits[4]};
}

inline bool FitsTheLimits(const model::Exercise& exercise) {
    const auto within = [](int value, int lowest, int highest) {
        return value >= lowest && value <= highest;
    };
    return within(exercise.multiplicand, 100, 299) && within(exercise.multiplier / 10, 1, 3) &&
           within(exercise.FirstPartial(), 100, 999) &&
           within(exercise.SecondPartial(), 100, 999) && within(exercise.Product(), 1000, 9999);
}

// New problem repeats neither factor and leaves every answer box empty;
// answers are the texts of Edit6..Edit15.
inline std::optional<std::string> NewProblemBroken(const model::Exercise& before,
                                                   const model::Exercise& after,
                                                   const std::array<std::string, 10>& answers) {
    if (after.multiplicand == before.multiplicand || after.multiplier == before.multiplier) {
        return "New problem repeats a factor of " + Name(before) + " in " + Name(after);
    }
    for (std::size_t index = 0; index < answers.size(); ++index) {
        if (!answers[index].empty()) {
            return "New problem left text in Edit" + std::to_string(index + 6);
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
    const model::Exercise shown = *Shown(seen.question);
    const model::Exercise worked{state.Multiplicand, state.Multiplier};
    if (shown != posed) {
        return "the question changed from " + Name(posed) + " to " + Name(shown);
    }
    if (shown != worked) {
        return "the question shows " + Name(shown) + " but the tutor works " + Name(worked);
    }
    if (!FitsTheLimits(shown)) {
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
    if (step < 1 || step > 11 || (state.Phase == tutor::Phase::Finished) != (step == 11)) {
        return "step " + std::to_string(step) + " disagrees with phase " + std::to_string(phase);
    }
    if (step != learner.CurrentStep() || phase != static_cast<int>(learner.CurrentPhase())) {
        return "step/phase: " +
               expected(std::to_string(learner.CurrentStep()) + "/" +
                            std::to_string(static_cast<int>(learner.CurrentPhase())),
                        std::to_string(step) + "/" + std::to_string(phase));
    }
    const std::string enabled = state.Phase == tutor::Phase::EnterDigit
                                    ? std::to_string(*learner.BoxOfStep())
                                    : "6 7 8 9 10 11 12 13 14 15";
    if (seen.enabledAnswers != enabled) {
        return "enabled answer boxes: " + expected(enabled, seen.enabledAnswers);
    }
    return std::nullopt;
}

}  // namespace rules
