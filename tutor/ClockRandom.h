#pragma once

#include <random>

#include "tutor/SeededRandom.h"

namespace tutor {

// A uniform generator that the program seeds from the clock, once per run.
// Randomize or Seed sets the engine going before its first use.
// NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp)
class ClockRandom final : public SeededRandom {
public:
    void Randomize() override;
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    std::int16_t Random(std::int16_t n) override;

private:
    std::mt19937 engine_;
};

}  // namespace tutor
