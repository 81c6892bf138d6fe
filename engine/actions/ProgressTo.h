// Moves a progress timer's percentage from its current value to a given one over a duration.
#pragma once

#include "engine/actions/ProgressFromTo.h"

namespace engine {

// The start is the timer's percentage when the action starts, whatever it is (100 included).
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);

    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override { return create(m_duration, m_to); }

private:
    ProgressTo(float duration, float percentage);
};

}  // namespace engine
