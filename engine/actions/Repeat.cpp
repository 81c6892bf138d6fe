#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat::create: no action given");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times) : m_inner(action), m_times(times) {
    m_inner->retain();
    setDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() { m_inner->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_completed < m_times) m_inner->stop();
    m_completed = m_times;
    ActionInterval::stop();
}

// Completes every round the time has passed (restarting the inner action for the next), then moves
// the current round.
void Repeat::update(float t) {
    double progress = static_cast<double>(t) * m_times;
    while (m_target && m_completed < m_times && (t >= 1.0f || progress >= m_completed + 1.0)) {
        m_inner->update(1.0f);
        if (!m_target) return;
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times) m_inner->startWithTarget(m_target);
    }
    if (m_target && m_completed < m_times)
        m_inner->update(std::clamp(static_cast<float>(progress - m_completed), 0.0f, 1.0f));
}

Repeat* Repeat::clone() const { return create(static_cast<FiniteTimeAction*>(m_inner->clone()), m_times); }

}  // namespace engine
