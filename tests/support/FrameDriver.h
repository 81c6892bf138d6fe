// Steps the director frame by frame on a manual clock.
#pragma once

#include <functional>

#include "engine/Clock.h"

namespace testsupport {

// Installs a manual clock for its lifetime (the previous clock comes back after) and measures the
// director's next dt from it. Each step advances the clock by dt and runs one mainLoop().
class FrameDriver {
public:
    explicit FrameDriver(double dt = 1.0 / 60.0);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    void step(int frames = 1);
    void step(int frames, double dt);
    // Steps until cond() holds (checked before each frame) or maxFrames ran; true when it held.
    bool runUntil(const std::function<bool()>& cond, int maxFrames = 600);
    // Steps frames worth the given seconds (rounded up to whole frames).
    void runFor(double seconds);

    double dt() const { return m_dt; }
    void setDt(double dt) { m_dt = dt; }
    long framesRun() const { return m_frames; }
    engine::ManualClock& clock() { return m_clock; }

private:
    engine::ManualClock m_clock;
    engine::Clock* m_previous;
    double m_dt;
    long m_frames = 0;
};

}  // namespace testsupport
