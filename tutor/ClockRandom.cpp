/*
 * Seeds an engine from the system clock and draws uniform integers from it.
 */
#include "tutor/ClockRandom.h"

#include <chrono>

#include "tutor/Verify.h"

namespace tutor {

void ClockRandom::Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint32_t>(ticks));
}

std::int16_t ClockRandom::Random(std::int16_t n) {
    VERIFY(n >= 1);
    // Both bounds are inclusive, hence n - 1: n = 6 gives 0..5.
    std::uniform_int_distribution<std::int16_t> below(0, static_cast<std::int16_t>(n - 1));
    return below(engine_);
}

}  // namespace tutor
