#include "engine/actions/FadeIn.h"

#include "engine/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeIn::FadeIn(float duration) : ActionInterval(duration) {}

void FadeIn::update(float t) {
    if (!m_target) return;
    m_target->setOpacity(static_cast<uint8_t>(255.0f * t));
}

}  // namespace engine
