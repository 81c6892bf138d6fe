#include "engine/actions/FadeOut.h"

#include "engine/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

FadeOut::FadeOut(float duration) : ActionInterval(duration) {}

void FadeOut::update(float t) {
    if (!m_target) return;
    m_target->setOpacity(static_cast<uint8_t>(255.0f * (1.0f - t)));
}

}  // namespace engine
