/*
 * Blends the node's colour, read at the start, towards the end colour, one channel at a time.
 */
#include "engine/actions/TintTo.h"

#include "engine/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return autoreleased(new TintTo(duration, red, green, blue));
}

TintTo::TintTo(float duration, uint8_t red, uint8_t green, uint8_t blue) : ActionInterval(duration) {
    m_end = Color3B(red, green, blue);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    // The bytes widen to int before the subtraction, so a channel can also fall: 200 to 100 at t =
    // 0.25 gives 175. The cast drops any fraction.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t); };
    m_target->setColor(Color3B(mix(m_start.r, m_end.r), mix(m_start.g, m_end.g), mix(m_start.b, m_end.b)));
}

}  // namespace engine
