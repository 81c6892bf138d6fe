// An action spread over a duration; subclasses implement update(t), t from 0 to 1.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// The first step is at t = 0 (its dt is not counted); the action is done when the elapsed time
// reaches the duration, the last step being at t = 1. Subclass it for a custom action and override
// update(t); tests may drive one by hand with startWithTarget and step.
class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration = 0.0f) { setDuration(duration); }

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }
    bool isFirstTick() const { return m_firstTick; }

protected:
    double m_elapsed = 0.0;
    bool m_firstTick = true;
};

}  // namespace engine
