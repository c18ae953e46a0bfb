#pragma once

#include "tutor/Ladder.h"
#include "tutor/LearnerModel.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"

namespace tutor {

// What the learner is told of the model's findings: a reminder on message
// line 2 when a bug or a weak fact bears on the step just chosen, and the
// level line of a review exercise.
class Reminders {
    TRANSLATION_CONTEXT(Tutor)

public:
    // The reminder for the step whose working this is.
    [[nodiscard]] static Message For(const Reminder& reminder, const Working& working);
    // A review exercise of an earlier rung's shape, in place of the level line.
    [[nodiscard]] static Message ReviewLine(const Rung& rung);
};

}  // namespace tutor
