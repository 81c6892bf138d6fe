#include "engine/actions/ProgressTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return autoreleased(new ProgressTo(duration, percentage));
}

ProgressTo::ProgressTo(float duration, float percentage) : ProgressFromTo(duration, 0.0f, percentage) {}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (m_timer) m_from = m_timer->getPercentage();
}

}  // namespace engine
