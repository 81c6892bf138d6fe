#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Frame deltas summed in floating point fall a hair short of the duration; this much counts as reached.
constexpr double kReachTolerance = 1e-6;
}  // namespace

bool ActionInterval::isDone() const { return m_elapsed + kReachTolerance >= m_duration; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0.0;
    } else {
        m_elapsed += dt;
    }
    float t = 1.0f;
    if (!isDone()) t = std::clamp(static_cast<float>(m_elapsed / m_duration), 0.0f, 1.0f);
    update(t);
}

}  // namespace engine
