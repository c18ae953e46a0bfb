#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>

#include "tutor/ClockRandom.h"

namespace fakes {

// The seed a test's random source starts from: WEXO4_TEST_SEED when it is
// set, else the test's own fixed one, so that every run draws the same
// unless asked otherwise. It is printed, so that a failing run can be played
// again with the seed it had.
inline std::uint32_t TestSeed(std::uint32_t fixed) {
    // Read as unsigned, so that a seed printed above the largest int plays too.
    bool given = false;
    const std::uint32_t asked = qgetenv("WEXO4_TEST_SEED").toUInt(&given);
    const std::uint32_t seed = given ? asked : fixed;
    qInfo("random seed %u (WEXO4_TEST_SEED=%u plays it again)", seed, seed);
    return seed;
}

// The program's own generator, seeded with the test's seed where the
// program takes the clock's.
class TestRandom final : public tutor::SeededRandom {
public:
    explicit TestRandom(std::uint32_t seed) : seed_(seed) {}
    void Randomize() override { engine_.Seed(seed_); }
    std::int16_t Random(std::int16_t n) override { return engine_.Random(n); }

private:
    tutor::ClockRandom engine_;
    std::uint32_t seed_;
};

}  // namespace fakes
