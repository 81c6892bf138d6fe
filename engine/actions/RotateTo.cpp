/*
 * Records the node's rotation and the signed turn to the end angle at the start, then adds a share
 * of that turn at each update.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    return autoreleased(new RotateTo(duration, angle));
}

RotateTo::RotateTo(float duration, float angle) : ActionInterval(duration) {
    m_end = angle;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = std::fmod(m_end, 360.0f) - m_start;
    if (m_diff > 180.0f) m_diff -= 360.0f;
    // From 350 to 10 the difference is -340, which becomes 20, so the node ends at 370.
    if (m_diff < -180.0f) m_diff += 360.0f;
}

void RotateTo::update(float t) {
    if (!m_target) return;
    m_target->setRotation(m_start + m_diff * t);
}

}  // namespace engine
