#pragma once

#include <cstdint>

namespace tutor {

// Where the tutor's numbers come from. The tutor never seeds it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A pseudo-random r with 0 <= r < n, for n >= 1.
    virtual std::int16_t Random(std::int16_t n) = 0;
};

}  // namespace tutor
