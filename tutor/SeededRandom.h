#pragma once

#include "tutor/RandomSource.h"

namespace tutor {

// A random source that the window seeds once per run, before its first draw.
class SeededRandom : public RandomSource {
public:
    // Seeds the source from the clock, so that each run poses other exercises.
    virtual void Randomize() = 0;
};

}  // namespace tutor
