// Multiplies a node's scale by a factor (one for both axes, or x and y): a scale to the product
// measured when the action starts.
#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factorX, float factorY);
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(m_duration, m_factorX, m_factorY); }

private:
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, 1.0f, 1.0f), m_factorX(factorX), m_factorY(factorY) {}
    float m_factorX, m_factorY;
};

}  // namespace engine
