// An action with a known duration (instant actions have 0).
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Array;

class FiniteTimeAction : public Action {
public:
    // The finite actions of an array, in order (for the array forms of the composites).
    static std::vector<FiniteTimeAction*> listFromArray(const Array* actions);

    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration < 0.0f ? 0.0f : duration; }

protected:
    float m_duration = 0.0f;
};

}  // namespace engine
