// The one random source of the horse run (taunts, lanes, obstacle kinds, gaps), seeded by tests and
// the runner, or fed a script of values, so a play runs the same way every time.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

class HorseRunRandom {
public:
    static constexpr uint32_t kDefaultSeed = 20150101;

    static void seed(uint32_t seed);
    // The next values drawn, in order, before the seeded generator takes over again.
    static void script(std::initializer_list<uint32_t> values);
    // A non-negative value; scripted ones first.
    static uint32_t next();

private:
    static std::minstd_rand& engine();
    static std::deque<uint32_t>& scripted();
};
