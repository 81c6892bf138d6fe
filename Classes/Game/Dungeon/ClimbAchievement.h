// Bringing the floor-climbing achievement (type 107) up to a floor, and its completion message.
#pragma once

#include <cstdint>

namespace ClimbAchievement {

constexpr int kType = 107;

// Takes the progress g of the first (or, with lastOfType, the last) achievement of the list whose
// template has type 107; when one is found and 0 <= g < floor, adds floor - g to it. True when an
// achievement of the type was found.
bool raiseTo(int32_t floor, bool lastOfType);

// The completion message of the fight-kind achievement just finished, when it is the climb's.
// True when one was shown.
bool showFinished();

}  // namespace ClimbAchievement
