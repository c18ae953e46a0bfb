#include "tutor/Reminders.h"

#include "tutor/Hints.h"
#include "tutor/Verify.h"

namespace tutor {

Message Reminders::For(const Reminder& reminder, const Working& working) {
    if (!reminder.bug || *reminder.bug == BugKind::FactWrong ||
        *reminder.bug == BugKind::ZeroTimesNIsN) {
        VERIFY(working.multiplies);
        const int top = working.terms[0];
        const int by = working.terms[1];
        //: A reminder on message line 2, before the learner types the digit of
        //: a step whose times-table fact the learner keeps getting wrong: %1 ×
        //: %2 is %3.
        return {Translatable("Careful: %1 × %2 = %3"), {top, by, top * by}};
    }
    switch (*reminder.bug) {
        case BugKind::ForgetsCarryMultiplying:
        case BugKind::ForgetsCarryInSum:
            //: A reminder on message line 2, before the learner types the digit
            //: of a step that takes a carry, for a learner who keeps forgetting
            //: to add it.
            return Translatable("Remember the carry here.");
        case BugKind::CarryBeforeMultiplying:
            //: A reminder, for a learner who keeps adding the carry to the top
            //: digit before multiplying.
            return Translatable("Multiply first, then add the carry.");
        case BugKind::WritesTens:
            //: A reminder, for a learner who keeps writing the tens (the digit to
            //: carry) in the box instead of the ones.
            return Translatable("Write the ones here and carry the tens.");
        case BugKind::LineNotShifted:
            //: A reminder in the sum, for a learner who keeps adding the lines of
            //: working as if each stood straight under the first.
            return Translatable("Each line starts one column further left.");
        case BugKind::AddsNotMultiplies:
            //: A reminder, for a learner who keeps adding the two digits where
            //: the line of working multiplies them.
            return Translatable("This line multiplies.");
        default:
            break;
    }
    VERIFY(false);
    return {};
}

Message Reminders::ReviewLine(const Rung& rung) {
    //: The level line during a review exercise, one of an earlier level, that
    //: neither counts for the climb nor breaks it: exercises of a number of %1
    //: times one of %2 (each a word such as "2-digit"), as the level line
    //: names them.
    return {Translatable("Review: %1 by %2 numbers"),
            {Hints::DigitsWord(rung.shape.multiplicandDigits),
             Hints::DigitsWord(rung.shape.multiplierDigits)},
            {}};
}

}  // namespace tutor
