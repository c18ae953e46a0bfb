#pragma once

#include <string>
#include <utility>

#include "tutor/Act.h"

namespace fakes {

// A wrong entry at the first step of 295 x 23, as the tutor reports it.
inline tutor::Act WrongDigitAct(std::string entered) {
    tutor::Act act;
    act.kind = tutor::ActKind::DigitEntered;
    act.multiplicand = 295;
    act.multiplier = 23;
    act.multiplicandDigits = 3;
    act.multiplierDigits = 2;
    act.step = 1;
    act.cell = tutor::Cell{1, 0};
    act.entered = std::move(entered);
    act.right = false;
    act.points = -1;
    return act;
}

}  // namespace fakes
