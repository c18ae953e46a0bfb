#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/CarryDigits.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"

namespace tutor {

struct Act;  // tutor/Act.h

enum class Label : std::uint8_t { Msgs1, Msgs2, Score };

// A box that shows a digit of the exercise: its place among the factors'
// digits, the multiplicand's first, each most significant first. The names
// are those of the specified three digits times two.
enum class QuestionBox : std::uint8_t { Edit1 = 0, Edit2, Edit3, Edit4, Edit5 };

// A box that takes a digit of the answer: its place among the sheet's
// cells, line by line, left to right. The names are those of the specified
// sheet, numbered on from its five exercise boxes as laid out in the grid.
enum class AnswerBox : std::uint8_t {
    Edit6 = 0,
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

constexpr QuestionBox QuestionCell(std::size_t index) {
    return static_cast<QuestionBox>(index);
}
constexpr AnswerBox AnswerCell(std::size_t index) {
    return static_cast<AnswerBox>(index);
}
constexpr std::size_t IndexOf(QuestionBox box) {
    return static_cast<std::size_t>(box);
}
constexpr std::size_t IndexOf(AnswerBox box) {
    return static_cast<std::size_t>(box);
}
// The number a box goes by in the grid, from 1: the exercise's boxes, then
// the answer's.
constexpr int NumberOf(QuestionBox box) {
    return static_cast<int>(IndexOf(box)) + 1;
}
constexpr int NumberOf(AnswerBox box, std::size_t questionBoxes) {
    return static_cast<int>(questionBoxes + IndexOf(box)) + 1;
}

// The specified sheet's boxes.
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

    // Lays the grid out for the sheet: a box for each digit of the factors and
    // each answer cell, in the sheet's lines. It comes with every exercise,
    // before any of its boxes is spoken of.
    virtual void LayOut(const Sheet& sheet) = 0;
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
    // Shows the rung of the ladder that the exercise is on, until the next;
    // a new rung is also told once.
    virtual void ShowLevel(const Message& level, bool isNew) = 0;
    // Shows the sheet's carries as small digits, in the room the layout
    // gives the lines, and only these; the one just written is also told.
    // Without a layout the sheet has no room for them, as laid out with no
    // option. Only the practice modes call it, after LayOut and after each
    // right digit.
    virtual void ShowCarries(const CarrySheet& carries) = 0;
    // Tells of one act of the learner once it is judged, the score already changed.
    virtual void ReportAct(const Act& act) = 0;
};

}  // namespace tutor
