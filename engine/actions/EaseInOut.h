// Eases an interval action in and out: slow at both ends by the rate (rate 1 is linear).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class EaseInOut : public ActionInterval {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    ~EaseInOut() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    EaseInOut* clone() const override;
    float getRate() const { return m_rate; }
    // The eased time for t in [0, 1].
    static float ease(float t, float rate);

private:
    EaseInOut(ActionInterval* action, float rate);
    ActionInterval* m_inner;
    float m_rate;
};

}  // namespace engine
