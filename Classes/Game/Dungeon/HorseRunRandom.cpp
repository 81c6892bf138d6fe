/*
 * Draws come from a scripted queue until it is empty, then from a generator; both are
 * function-local statics, created on first use and shared by all callers.
 */
#include "Game/Dungeon/HorseRunRandom.h"

std::minstd_rand& HorseRunRandom::engine() {
    static std::minstd_rand e(kDefaultSeed);
    return e;
}

std::deque<uint32_t>& HorseRunRandom::scripted() {
    static std::deque<uint32_t> values;
    return values;
}

void HorseRunRandom::seed(uint32_t seed) {
    engine().seed(seed);
    // Leftover scripted values would otherwise come out ahead of the newly seeded sequence.
    scripted().clear();
}

void HorseRunRandom::script(std::initializer_list<uint32_t> values) { scripted().insert(scripted().end(), values); }

uint32_t HorseRunRandom::next() {
    std::deque<uint32_t>& queue = scripted();
    if (!queue.empty()) {
        uint32_t v = queue.front();
        queue.pop_front();
        return v;
    }
    return static_cast<uint32_t>(engine()());
}
