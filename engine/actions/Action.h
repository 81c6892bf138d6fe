// Base of every action: something a node runs over time through the action manager.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Tag of an action that has none.
constexpr int kActionTagInvalid = -1;

// The manager calls startWithTarget when the action is run, step(dt) once a frame, and stop() when
// it is done or stopped. An action runs on one node at a time; clone() makes a fresh copy.
class Action : public Ref {
public:
    Action() = default;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop() { m_target = nullptr; }
    virtual void step(float dt) { (void)dt; }
    // t runs from 0 to 1 over the action's time.
    virtual void update(float t) { (void)t; }
    // A new, autoreleased action of the same kind and settings, not started.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Called by the manager when the action leaves it, so that it may run again.
    void clearTargets() {
        m_target = nullptr;
        m_originalTarget = nullptr;
    }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kActionTagInvalid;
};

}  // namespace engine
