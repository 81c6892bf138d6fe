/*
 * Holds the process clock as an atomic pointer that starts at the real clock, so get() never gives
 * null.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {

namespace {
RealClock g_realClock;
std::atomic<Clock*> g_clock{&g_realClock};
}  // namespace

Clock* Clock::get() { return g_clock.load(std::memory_order_acquire); }

// The release store pairs with the acquire load in get(): a thread that sees the new clock also
// sees it fully set up.
void Clock::set(Clock* clock) { g_clock.store(clock ? clock : &g_realClock, std::memory_order_release); }

double RealClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double RealClock::wallTime() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
