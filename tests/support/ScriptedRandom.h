#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "tutor/SeededRandom.h"

namespace fakes {

// Answers Random(n) from a script of values, then from a fallback rule once
// the script runs out; remembers every n it was asked for, and after how many
// draws each Randomize came.
class ScriptedRandom final : public tutor::SeededRandom {
public:
    using Rule = std::function<std::int16_t(std::int16_t n)>;

    explicit ScriptedRandom(Rule fallback = [](std::int16_t) -> std::int16_t { return 0; })
        : fallback_(std::move(fallback)) {}

    std::int16_t Random(std::int16_t n) override {
        asked_.push_back(n);
        if (script_.empty()) {
            return fallback_(n);
        }
        const std::int16_t value = script_.front();
        script_.pop_front();
        return value;
    }

    void Randomize() override { seededAt_.push_back(asked_.size()); }

    void Script(std::vector<std::int16_t> values) { script_.assign(values.begin(), values.end()); }
    void SetFallback(Rule fallback) { fallback_ = std::move(fallback); }
    [[nodiscard]] const std::vector<std::int16_t>& Asked() const { return asked_; }
    void ForgetAsked() { asked_.clear(); }
    [[nodiscard]] const std::vector<std::size_t>& SeededAt() const { return seededAt_; }

private:
    std::deque<std::int16_t> script_;
    Rule fallback_;
    std::vector<std::int16_t> asked_;
    std::vector<std::size_t> seededAt_;
};

// The values an early draw (one before any narrowing) takes to produce the
// exercise multiplicand x multiplier. A multiplicand from 200 up takes its
// multiplier's units digit from 0..3 only.
inline std::vector<std::int16_t> EarlyDraw(int multiplicand, int multiplier) {
    const auto digit = [](int value) { return static_cast<std::int16_t>(value % 10); };
    const auto hundreds = static_cast<std::int16_t>(multiplicand / 100);
    const auto tens = digit(multiplicand / 10);
    const auto units = digit(multiplicand);
    const auto multiplierTens = static_cast<std::int16_t>(multiplier / 10);
    const auto multiplierUnits = digit(multiplier);
    if (hundreds == 1) {
        return {
            0, tens, units, 0, multiplierUnits, 0, static_cast<std::int16_t>(multiplierTens - 1)};
    }
    return {
        0, tens, units, 0, 0, 1, 0, static_cast<std::int16_t>(multiplierTens - 1), multiplierUnits};
}

}  // namespace fakes
