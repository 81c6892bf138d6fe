/*
 * Turns a node by a delta: the start records its rotation, and each update sets that plus a share
 * of the delta. From 30 with a delta of 90, t = 0.5 gives 75.
 */
#include "engine/actions/RotateBy.h"

#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float delta) {
    return autoreleased(new RotateBy(duration, delta));
}

RotateBy::RotateBy(float duration, float delta) : ActionInterval(duration) {
    m_delta = delta;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (!m_target) return;
    m_target->setRotation(m_start + m_delta * t);
}

}  // namespace engine
