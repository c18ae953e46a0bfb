#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tutor/Text.h"

namespace tutor {

struct Act;  // tutor/Act.h

enum class Label : std::uint8_t { Msgs1, Msgs2, Score };

// The five boxes that show the exercise: multiplicand hundreds, tens,
// units, then multiplier tens, units.
enum class QuestionBox : std::uint8_t { Edit1 = 1, Edit2, Edit3, Edit4, Edit5 };

// The ten boxes that take the answer, numbered as laid out in the grid.
enum class AnswerBox : std::uint8_t {
    Edit6 = 6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11,
    Edit12,
    Edit13,
    Edit14,
    Edit15,
};

inline constexpr std::array<QuestionBox, 5> QuestionBoxes{
    QuestionBox::Edit1, QuestionBox::Edit2, QuestionBox::Edit3,
    QuestionBox::Edit4, QuestionBox::Edit5,
};

// In the order the tutor clears, enables and disables them.
inline constexpr std::array<AnswerBox, 10> AnswerBoxes{
    AnswerBox::Edit6,  AnswerBox::Edit7,  AnswerBox::Edit8,  AnswerBox::Edit9,  AnswerBox::Edit10,
    AnswerBox::Edit11, AnswerBox::Edit12, AnswerBox::Edit13, AnswerBox::Edit14, AnswerBox::Edit15,
};

// What the tutor may do to the window, and nothing more. Texts are UTF-8
// English messages; the window renders them, numbers included.
//
// The window calls back into the tutor only for a learner's own acts: a
// click on an enabled answer box, a change of an answer box's text that the
// learner made, and a request for a hint. ClearAnswer must not be reported back as a change.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    // Shows the message in one line; setting the text already shown changes nothing.
    virtual void SetCaption(Label label, const Message& message) = 0;
    // Shows the digit as its one-character decimal text.
    virtual void SetQuestionDigit(QuestionBox box, std::uint8_t digit) = 0;
    // The box's whole current text.
    [[nodiscard]] virtual std::string AnswerText(AnswerBox box) const = 0;
    // Empties the box; it takes text again.
    virtual void ClearAnswer(AnswerBox box) = 0;
    // The box's digit is judged right: its text stays as it is, and the box
    // takes no more until it is cleared. Its enabled state is untouched.
    virtual void KeepAnswer(AnswerBox box) = 0;
    // A disabled box shows greyed, takes no focus and raises nothing.
    virtual void SetAnswerEnabled(AnswerBox box, bool enabled) = 0;
    // Gives the box the keyboard focus with its whole text selected.
    virtual void FocusAnswer(AnswerBox box) = 0;
    // A modal message with one OK button; returns once the learner dismisses it.
    virtual void ShowMessage(const Message& message) = 0;
    // Marks the box on the grid until the learner's next act.
    virtual void MarkAnswer(AnswerBox box) = 0;
    // Offers or withdraws the means of asking for a hint beside the keyboard's.
    virtual void OfferHint(bool offered) = 0;
    // Tells of one act of the learner once it is judged, the score already changed.
    virtual void ReportAct(const Act& act) = 0;
};

}  // namespace tutor
