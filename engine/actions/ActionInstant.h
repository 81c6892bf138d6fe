// An action that does its work at its first step and is then done.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        m_done = false;
    }
    void step(float dt) override {
        (void)dt;
        update(1.0f);
    }
    // Subclasses do their work in execute(); update(t) calls it once per start.
    void update(float t) override {
        (void)t;
        if (m_done) return;
        m_done = true;
        execute();
    }

protected:
    virtual void execute() = 0;
    bool m_done = false;
};

}  // namespace engine
