// Runs an action a given number of times.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Wraps one inner action with a wanted count and a completed count that starts at zero. The
// constructor is private, so instances come from create or clone, and getInnerAction adds no
// reference.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* m_inner;
    unsigned m_times;
    unsigned m_completed = 0;
};

}  // namespace engine
