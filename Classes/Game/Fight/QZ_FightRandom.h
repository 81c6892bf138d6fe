// The one random source of fight playback (special-effect chances, damage number places), seeded
// by tests and the runner so a fight plays the same way every run.
#pragma once

#include <cstdint>

// The 48-bit linear congruential generator of lrand48, kept here so that no other code's use of
// the C library generator changes what a fight shows.
class QZ_FightRandom {
public:
    static constexpr uint64_t kDefaultSeed = 20141224;

    static void seed(uint64_t seed);
    // A value in [0, 2^31), as lrand48 gives.
    static long next();

private:
    static uint64_t s_state;
};
