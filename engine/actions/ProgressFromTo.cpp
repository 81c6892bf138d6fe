#include "engine/actions/ProgressFromTo.h"

#include "engine/Log.h"
#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return autoreleased(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), m_from(fromPercentage), m_to(toPercentage) {}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_timer = dynamic_cast<ProgressTimer*>(target);
    if (!m_timer) log("progress action on a node that is not a progress timer");
}

// The timer clamps, so a from or to outside [0, 100] holds at the bound.
void ProgressFromTo::update(float t) {
    if (m_timer && m_target) m_timer->setPercentage(m_from + (m_to - m_from) * t);
}

}  // namespace engine
