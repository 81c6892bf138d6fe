// Time sources: a real clock for the runner, a manual clock that tests step.
#pragma once

#include <atomic>

namespace engine {

// Monotonic seconds for frame time and budgets, and wall seconds since the epoch.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;       // monotonic, seconds
    virtual double wallTime() const = 0;  // seconds since 1970-01-01 UTC

    // The process clock (a RealClock unless a test installs a manual one).
    static Clock* get();
    static void set(Clock* clock);  // nullptr restores the real clock; the caller owns the clock
};

class RealClock : public Clock {
public:
    double now() const override;
    double wallTime() const override;
};

// Advanced by hand; frame time, elapsed stamps and wall time move together.
class ManualClock : public Clock {
public:
    explicit ManualClock(double wallStart = 1700000000.0) : m_wallStart(wallStart) {}
    double now() const override { return m_now.load(); }
    double wallTime() const override { return m_wallStart + m_now.load(); }
    void advance(double seconds) { m_now.store(m_now.load() + seconds); }
    void setWallStart(double wall) { m_wallStart = wall; }

private:
    std::atomic<double> m_now{0.0};
    double m_wallStart;
};

}  // namespace engine
