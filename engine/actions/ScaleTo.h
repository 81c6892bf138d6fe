// Scales a node to a scale (one for both axes, or x and y).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(m_duration, m_endX, m_endY); }

protected:
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), m_endX(scaleX), m_endY(scaleY) {}
    float m_endX, m_endY;
    float m_startX = 1.0f, m_startY = 1.0f;
};

}  // namespace engine
