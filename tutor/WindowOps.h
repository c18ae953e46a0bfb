#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tutor/CarryDigits.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"
#include "tutor/Verify.h"

namespace tutor {

struct Act;  // tutor/Act.h

enum class Label : std::uint8_t { Msgs1, Msgs2, Score };

// The boxes of a sheet as the window's grid numbers them, from 1: the
// factors' digits in their order on the sheet, then the answer cells, line by
// line, left to right. The window's boxes go by these numbers, which at three
// digits times two are the names Edit1..Edit15.
inline int BoxNumberOf(const Sheet& sheet, FactorDigit digit) {
    const std::vector<FactorDigit> digits = sheet.FactorDigits();
    const auto found = std::find(digits.begin(), digits.end(), digit);
    VERIFY(found != digits.end());
    return static_cast<int>(found - digits.begin()) + 1;
}
inline int BoxNumberOf(const Sheet& sheet, Cell cell) {
    const std::optional<std::size_t> index = sheet.IndexOf(cell);
    VERIFY(index.has_value());
    return static_cast<int>(sheet.FactorDigitCount() + *index) + 1;
}
// The answer cell of a box number, if the number is one of an answer box.
inline std::optional<Cell> CellNumbered(const Sheet& sheet, int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    const std::size_t factorBoxes = sheet.FactorDigitCount();
    if (number < 1 || index < factorBoxes || index - factorBoxes >= sheet.Cells().size()) {
        return std::nullopt;
    }
    return sheet.Cells()[index - factorBoxes];
}

// The ladder as the window shows it: the rung and what it poses, the run of
// clean exercises towards the next rung in marks and in words, and what is
// told once, as it comes: the rung as the run starts, a climb, or the run
// after an exercise is finished.
struct LevelView {
    Message level;
    int filled = 0;  // the marks filled, one per clean exercise in a row
    int marks = 0;
    Message run;
    Message told;  // empty when nothing is to be told
};

// What the tutor may do to the window, and nothing more. Texts are UTF-8
// English messages; the window renders them, numbers included.
//
// The boxes are named by what they stand for on the sheet: a digit of a
// factor, or an answer cell. The window calls back into the tutor only for a
// learner's own acts: the choice of an enabled answer cell, a change of an
// answer cell's text that the learner made, with the text it left, and a
// request for a hint. ClearAnswer must not be reported back as a change.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    // Lays the grid out for the sheet: a box for each digit of the factors and
    // each answer cell, in the sheet's lines. It comes with every exercise,
    // before any of its boxes is spoken of. The room holds, for each shape
    // the run may pose until the ladder climbs again, a sheet with the
    // longest lines that shape's exercises have: a grid that keeps room for
    // them changes only what differs from one exercise to the next.
    virtual void ShowSheet(const Sheet& sheet, const std::vector<Sheet>& room) = 0;
    // Shows the message in one line; setting the text already shown changes nothing.
    virtual void SetCaption(Label label, const Message& message) = 0;
    // Shows the factor's digit as its one-character decimal text.
    virtual void SetFactorDigit(FactorDigit place, std::uint8_t digit) = 0;
    // Empties the cell's box; it takes text again.
    virtual void ClearAnswer(Cell cell) = 0;
    // The box's digit is judged right: its text stays as it is, and the box
    // takes no more until it is cleared. Its enabled state is untouched.
    virtual void KeepAnswer(Cell cell) = 0;
    // A disabled box shows greyed, takes no focus and raises nothing.
    virtual void SetAnswerEnabled(Cell cell, bool enabled) = 0;
    // Gives the box the keyboard focus with its whole text selected.
    virtual void FocusAnswer(Cell cell) = 0;
    // A modal message with one OK button; returns once the learner dismisses it.
    virtual void ShowMessage(const Message& message) = 0;
    // Marks the box on the grid until the learner's next act.
    virtual void MarkAnswer(Cell cell) = 0;
    // Offers or withdraws the means of asking for a hint beside the keyboard's.
    virtual void OfferHint(bool offered) = 0;
    // Shows the rung of the ladder that the exercise is on and the run
    // towards the next, until they change, and tells what the view says to tell.
    virtual void ShowLevel(const LevelView& level) = 0;
    // Shows the sheet's carries as small digits, in the room the layout
    // gives the lines, and only these; the one just written is also told.
    // Without a layout the sheet has no room for them, as laid out with no
    // option. Only the practice modes call it, after ShowSheet and after each
    // right digit.
    virtual void ShowCarries(const CarrySheet& carries) = 0;
    // Tells of one act of the learner once it is judged, the score already changed.
    virtual void ReportAct(const Act& act) = 0;
};

}  // namespace tutor
