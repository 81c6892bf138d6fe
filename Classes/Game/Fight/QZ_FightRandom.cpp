#include "Game/Fight/QZ_FightRandom.h"

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;

// srand48's rule: the seed's 32 low bits above the fixed low word 0x330E.
uint64_t stateOf(uint64_t seed) { return ((seed & 0xFFFFFFFFULL) << 16 | 0x330EULL) & kMask; }
}  // namespace

uint64_t QZ_FightRandom::s_state = stateOf(QZ_FightRandom::kDefaultSeed);

void QZ_FightRandom::seed(uint64_t seed) { s_state = stateOf(seed); }

long QZ_FightRandom::next() {
    s_state = (kMultiplier * s_state + kIncrement) & kMask;
    return static_cast<long>(s_state >> 17);
}
