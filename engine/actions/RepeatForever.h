// Runs an interval action again and again until stopped.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Drives one inner action through step rather than update, and never reports itself done, so it
// goes on until something stops it. The inner action stays retained until the destructor.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    explicit RepeatForever(ActionInterval* action);
    ActionInterval* m_inner;
};

}  // namespace engine
