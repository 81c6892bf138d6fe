// Waits: an action that does nothing for its duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override { (void)t; }
    DelayTime* clone() const override { return create(m_duration); }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
