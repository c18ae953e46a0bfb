#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "tutor/WindowOps.h"

namespace wexo4 {

// What the tutor asked of the window while it handled one act of the
// learner, kept until the act is over so that the window can tell it in one
// announcement and move the keyboard focus at most once.
struct ActRecord {
    // By tutor::Label: the line was given a new text that is not empty.
    std::array<bool, 3> linesGivenText{};
    bool exercisePosed = false;
    // By the answer box's place in tutor::AnswerBoxes: the state last asked for.
    std::array<std::optional<bool>, tutor::AnswerBoxes.size()> answerEnabled{};
    std::optional<tutor::AnswerBox> focus;

    static constexpr std::size_t PlaceOf(tutor::AnswerBox box) {
        return static_cast<std::size_t>(box) - static_cast<std::size_t>(tutor::AnswerBoxes.front());
    }
};

}  // namespace wexo4
