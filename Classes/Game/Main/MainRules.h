// Rules shared by the main layer's and the home map's red dots.
#pragma once

#include <cstdint>

namespace MainRules {

// An achievement with a template and a non-zero target is reached: progress at least the target,
// or, for type 106 (which counts down), the target at least the progress.
bool achievementClaimable();
// Seconds left of something that started at `start` and lasts `duration`, at the server clock;
// signed and wide, so a past end gives a negative value.
int64_t timeLeft(uint64_t start, uint64_t duration);
// A begun bounty task of the wanted data whose time is up (less than one second left).
bool bountyDone();

}  // namespace MainRules
