#include "engine/actions/RepeatForever.h"

#include "engine/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever::create: no action given");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(ActionInterval* action) : m_inner(action) { m_inner->retain(); }

RepeatForever::~RepeatForever() { m_inner->release(); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// When a round ends, the next starts in the same step and gets the time left over, so rounds keep
// their length. A round of no duration runs once a frame.
void RepeatForever::step(float dt) {
    m_inner->step(dt);
    if (!m_target || !m_inner->isDone()) return;
    float over = m_inner->getElapsed() - m_inner->getDuration();
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    if (m_inner->getDuration() <= 0.0f) return;
    m_inner->step(0.0f);
    if (m_target && over > 0.0f) m_inner->step(over);
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(m_inner->clone())); }

}  // namespace engine
