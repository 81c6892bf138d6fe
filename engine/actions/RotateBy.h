// Rotates a node by an angle (degrees, clockwise) from where it is.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(m_duration, m_delta); }

private:
    RotateBy(float duration, float delta);
    float m_delta;
    float m_start = 0;
};

}  // namespace engine
