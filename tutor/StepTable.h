#pragma once

#include <array>
#include <cstdint>

#include "tutor/TutorState.h"
#include "tutor/Verify.h"
#include "tutor/WindowOps.h"

namespace tutor {

enum class Result : std::uint8_t { Partial1, Partial2, Product };

// One step of the written method: the box to choose and where its digit lies.
struct StepEntry {
    AnswerBox box;
    Result result;
    std::uint8_t position;  // in the result's digits, 1 = most significant
};

inline constexpr std::uint8_t FirstStep = 1;
inline constexpr std::uint8_t StepCount = 10;
inline constexpr std::uint8_t StepAfterLast = StepCount + 1;

// The order of the written method: each line of working right to left, the
// second partial product one column to the left, then the product.
inline constexpr std::array<StepEntry, StepCount> StepTable{{
    {AnswerBox::Edit8, Result::Partial1, 3},
    {AnswerBox::Edit7, Result::Partial1, 2},
    {AnswerBox::Edit6, Result::Partial1, 1},
    {AnswerBox::Edit11, Result::Partial2, 3},
    {AnswerBox::Edit10, Result::Partial2, 2},
    {AnswerBox::Edit9, Result::Partial2, 1},
    {AnswerBox::Edit15, Result::Product, 4},
    {AnswerBox::Edit14, Result::Product, 3},
    {AnswerBox::Edit13, Result::Product, 2},
    {AnswerBox::Edit12, Result::Product, 1},
}};

// The entry of a step 1..10.
constexpr const StepEntry& StepEntryOf(std::uint8_t step) {
    VERIFY(step >= FirstStep && step <= StepCount);
    return StepTable[step - FirstStep];
}

constexpr Digit ExpectedDigit(const TutorState& state, const StepEntry& entry) {
    switch (entry.result) {
        case Result::Partial1:
            return state.Partial1Digits[entry.position];
        case Result::Partial2:
            return state.Partial2Digits[entry.position];
        case Result::Product:
            return state.ProductDigits[entry.position];
    }
    return 0;
}

}  // namespace tutor
