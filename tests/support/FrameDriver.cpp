/*
 * Runs the director on a manual clock that the constructor swaps in and the destructor swaps out,
 * so drivers that overlap must end in reverse order.
 */
#include "support/FrameDriver.h"

#include <cmath>

#include "engine/Director.h"

namespace testsupport {

FrameDriver::FrameDriver(double dt) : m_previous(engine::Clock::get()), m_dt(dt) {
    engine::Clock::set(&m_clock);
    engine::Director::getInstance()->resetDeltaTime();
}

FrameDriver::~FrameDriver() {
    engine::Clock::set(m_previous);
    engine::Director::getInstance()->resetDeltaTime();
}

void FrameDriver::step(int frames) { step(frames, m_dt); }

void FrameDriver::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        m_clock.advance(dt);
        engine::Director::getInstance()->mainLoop();
        ++m_frames;
    }
}

bool FrameDriver::runUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        step();
    }
    return cond();
}

void FrameDriver::runFor(double seconds) {
    // The 1e-9 absorbs division noise: a quotient of 30.0000000001 still gives 30 frames, not 31.
    int frames = static_cast<int>(std::ceil(seconds / m_dt - 1e-9));
    step(frames);
}

}  // namespace testsupport
