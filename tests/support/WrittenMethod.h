#pragma once

#include <numeric>
#include <string>
#include <vector>

// The written method worked from the two numbers alone, by place value, the
// way a teacher checks it and apart from the tutor's sheet: the one oracle the
// tests hold the tutor, the window and the program to. Its twin for the
// Python clients, tests/program/written_method.py, is checked against it.
// It says nothing of boxes, names or texts.
namespace written {

inline int PowerOfTen(int exponent) {
    int power = 1;
    for (int count = 0; count < exponent; ++count) {
        power *= 10;
    }
    return power;
}

inline int DigitCount(int number) {
    return static_cast<int>(std::to_string(number).size());
}

// The digit of a number at a column, 0 = ones; 0 left of its digits.
inline int DigitAt(int number, int column) {
    return column < 0 ? 0 : number / PowerOfTen(column) % 10;
}

// The lines of working, one per multiplier digit from its ones up, then the
// sum when there is more than one.
inline int LineCount(int multiplier) {
    const int working = DigitCount(multiplier);
    return working == 1 ? 1 : working + 1;
}

// A line of working's value (the multiplicand times one multiplier digit),
// or the product for the sum line.
inline int LineValue(int multiplicand, int multiplier, int line) {
    if (line > DigitCount(multiplier)) {
        return multiplicand * multiplier;
    }
    return multiplicand * DigitAt(multiplier, line - 1);
}

// How many columns left of the ones a line starts.
inline int ShiftOf(int multiplier, int line) {
    return line > DigitCount(multiplier) ? 0 : line - 1;
}

// One answer cell, in the order the method works them.
struct Step {
    int line = 0;    // 1..N the lines of working, N + 1 the sum
    int column = 0;  // of the sheet, 0 = ones, counted leftwards
    // A line of working's cell under the multiplicand: its digit times the
    // line's multiplier digit. Otherwise an adding cell: the column of the sum,
    // or a line's leftmost cell that holds the carry alone.
    bool multiplies = false;
    // Multiplying: the multiplicand's digit, then the multiplier's. Adding:
    // the digits that stand in the column, top first; none for a carry alone.
    std::vector<int> terms;
    // The sum's column as if no line were shifted: every line's digit at the
    // column, top first; none where no shifted line reaches it.
    std::vector<int> unshifted;
    int carry = 0;  // from the column to the right
    int digit = 0;  // what the cell holds: the line's value at the column

    [[nodiscard]] int Value() const {
        const int worked =
            multiplies ? terms[0] * terms[1] : std::accumulate(terms.begin(), terms.end(), 0);
        return worked + carry;
    }
};

namespace detail {

inline void AddLineSteps(int multiplicand, int multiplier, int line, std::vector<Step>& steps) {
    const int by = DigitAt(multiplier, line - 1);
    const int value = multiplicand * by;
    for (int place = 0; place < DigitCount(value); ++place) {
        Step step;
        step.line = line;
        step.column = place + line - 1;
        step.multiplies = place < DigitCount(multiplicand);
        if (step.multiplies) {
            step.terms = {DigitAt(multiplicand, place), by};
        }
        // What the multiplicand's digits right of the place make, past the place.
        step.carry = multiplicand % PowerOfTen(place) * by / PowerOfTen(place);
        step.digit = DigitAt(value, place);
        steps.push_back(step);
    }
}

inline void AddSumSteps(int multiplicand, int multiplier, std::vector<Step>& steps) {
    const int working = DigitCount(multiplier);
    const int product = multiplicand * multiplier;
    for (int column = 0; column < DigitCount(product); ++column) {
        Step step;
        step.line = working + 1;
        step.column = column;
        int right = 0;
        bool shiftedLineReaches = false;
        for (int line = 1; line <= working; ++line) {
            const int value = LineValue(multiplicand, multiplier, line);
            if (column >= line - 1 && column - (line - 1) < DigitCount(value)) {
                step.terms.push_back(DigitAt(value, column - (line - 1)));
            }
            if (column < DigitCount(value)) {
                step.unshifted.push_back(DigitAt(value, column));
                shiftedLineReaches = shiftedLineReaches || line > 1;
            }
            right += value * PowerOfTen(line - 1) % PowerOfTen(column);
        }
        if (!shiftedLineReaches) {
            step.unshifted.clear();
        }
        step.carry = right / PowerOfTen(column);
        step.digit = DigitAt(product, column);
        steps.push_back(step);
    }
}

}  // namespace detail

// Each line of working right to left, each one column further left, then
// the sum right to left.
inline std::vector<Step> StepsOf(int multiplicand, int multiplier) {
    std::vector<Step> steps;
    for (int line = 1; line <= DigitCount(multiplier); ++line) {
        detail::AddLineSteps(multiplicand, multiplier, line, steps);
    }
    if (DigitCount(multiplier) > 1) {
        detail::AddSumSteps(multiplicand, multiplier, steps);
    }
    return steps;
}

}  // namespace written
