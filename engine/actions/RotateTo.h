// Rotates a node to an angle (degrees, clockwise) the short way round.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(m_duration, m_end); }

private:
    RotateTo(float duration, float angle);
    float m_end;
    float m_start = 0;
    float m_diff = 0;
};

}  // namespace engine
