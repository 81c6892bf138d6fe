// Moves a progress timer's percentage from one value to another over a duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTimer;

// On a target that is not a progress timer the action logs a line and runs without effect.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(m_duration, m_from, m_to); }

protected:
    ProgressFromTo(float duration, float fromPercentage, float toPercentage);
    ProgressTimer* m_timer = nullptr;
    float m_from;
    float m_to;
};

}  // namespace engine
