#include "engine/actions/EaseInOut.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!action) {
        log("EaseInOut::create: no action given");
        return nullptr;
    }
    return autoreleased(new EaseInOut(action, rate));
}

EaseInOut::EaseInOut(ActionInterval* action, float rate) : ActionInterval(action->getDuration()), m_inner(action), m_rate(rate) {
    m_inner->retain();
}

EaseInOut::~EaseInOut() { m_inner->release(); }

void EaseInOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseInOut::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

float EaseInOut::ease(float t, float rate) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

void EaseInOut::update(float t) { m_inner->update(ease(t, m_rate)); }

EaseInOut* EaseInOut::clone() const { return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate); }

}  // namespace engine
