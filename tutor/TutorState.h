#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tutor/CarryDigits.h"
#include "tutor/Ladder.h"
#include "tutor/LearnerModel.h"
#include "tutor/Sheet.h"
#include "tutor/Verify.h"

namespace tutor {

enum class Phase : std::uint8_t {
    ChooseBox = 0,   // waiting for a click on the next box
    EnterDigit = 1,  // box chosen, waiting for its digit
    Finished = 2,    // every digit of the sheet entered
};

// A row of digits indexed from 1, most significant first, the way the
// columns are counted on paper.
template <std::size_t N>
class DigitRow {
public:
    constexpr Digit& operator[](std::size_t position) {
        VERIFY(position >= 1 && position <= N);
        return digits_[position - 1];
    }
    constexpr Digit operator[](std::size_t position) const {
        VERIFY(position >= 1 && position <= N);
        return digits_[position - 1];
    }
    constexpr bool operator==(const DigitRow&) const = default;

private:
    std::array<Digit, N> digits_{};
};

// How far the learner has been helped with the open step, a box to choose or
// a digit to type; each step starts with none.
struct HelpState {
    std::uint8_t Level = 0;    // the hint levels shown, 0..3
    bool EntryToName = false;  // its last entry was wrong, and no hint has come since
};

// Everything the tutor remembers during a run: the exercise on screen, the
// one before it, and how far the learner has got. All zero at start.
struct TutorState {
    // The last draw of the specified exercise's posing rule: 1..3
    // multiplicand hundreds..units, 4..5 multiplier tens..units.
    DigitRow<5> Digits;
    int Multiplicand = 0;
    int Multiplier = 0;
    int LastMultiplicand = 0;
    int LastMultiplier = 0;
    // The paper of the exercise on screen: its lines, cells and steps.
    tutor::Sheet Sheet;
    // By the sheet's cells: the text the learner left in each, as the window
    // told it; empty once the tutor clears the cell.
    std::vector<std::string> Entries;

    std::int16_t Score = 0;
    tutor::Phase Phase = tutor::Phase::ChooseBox;
    std::uint8_t Step =
        0;  // 1.. the digit being worked, one past the sheet's steps once all are entered

    HelpState Help;
    // The open step's box text as the tutor last judged it; empty as the
    // step begins. Any text in it was wrong, since a right digit ends the step.
    std::string Entry;
    tutor::Practice Practice;
    CarryDigitsState CarryDigits;
    // What the learner's acts so far tell of the learner, this run's and,
    // with a record, those before it.
    LearnerModel Model;
};

}  // namespace tutor
