#include "engine/actions/FadeTo.h"

#include "engine/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration) {
    m_end = opacity;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    m_target->setOpacity(static_cast<uint8_t>(m_start + (m_end - m_start) * t));
}

}  // namespace engine
