// The per-frame time budget of the two dispatch tiers.
#pragma once

#include <algorithm>

// One tick of a dispatch, from its stamp. Besides its handlers a tick spends time taking, popping
// and freeing responses; a tick that went on whenever its time so far was within the budget ended
// that much past it after its last handler. So the tick goes on only while its time so far, one
// and a half times the longest stretch it has spent outside handlers between two stops, and a
// reserve of 0.1 ms for what it cannot foresee (an interrupt, a cold cache) fit the budget: it
// ends within the budget plus its last handler.
class SocketBudget {
public:
    static constexpr double kReserve = 0.0001;

    SocketBudget(double start, double budget) : m_start(start), m_lastStop(start), m_budget(budget) {}

    // A handler ran from `from` to `to`.
    void handlerRan(double from, double to) { m_inHandlers += to - from; }
    // At a place the tick may stop, at time now: whether the budget has room for another step
    // (a handler, or a response taken and freed).
    bool roomForAnother(double now) { return note(now) <= m_budget; }
    // The same for the registry's walk over one response's receivers: stops once it is reached.
    bool reached(double now) { return note(now) >= m_budget; }
    double elapsed(double now) const { return now - m_start; }

private:
    // The time so far with the margin for the next step's work outside its handler.
    double note(double now) {
        m_longestOutside = std::max(m_longestOutside, (now - m_lastStop) - m_inHandlers);
        m_lastStop = now;
        m_inHandlers = 0;
        return elapsed(now) + 1.5 * m_longestOutside + kReserve;
    }

    double m_start, m_lastStop, m_budget;
    double m_inHandlers = 0;
    double m_longestOutside = 0;
};
