// The action manager: steps every running action once a frame, target by target.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Action;
class Node;

// Targets are stepped in the order they first got an action, actions in the order they were run.
// An action added during a pass first steps in the next pass. Actions are retained; targets are
// retained only while their actions step, and a node drops its actions when destroyed.
class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target (startWithTarget) without stepping it. A target the manager
    // already knows keeps its pause state; a new one takes `paused`.
    void addAction(Action* action, Node* target, bool paused);
    // Each action's stop() runs; the target's pause state is forgotten.
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // For a node being destroyed: its actions are dropped without stop() (which would touch it).
    void forgetTarget(const Node* target);

    // One step of every action of every unpaused target; done actions are stopped and removed.
    void update(float dt);

private:
    struct Slot {
        Action* action;
        unsigned pass;  // actions made during pass n first step in pass n + 1
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Slot> actions;
        bool paused = false;
        bool dead = false;
    };

    // Every public change runs inside a guard: slots and elements are only emptied meanwhile, and
    // the outermost guard reclaims them and releases the removed actions, so no index in use moves
    // and no action dies inside its own step.
    struct Guard {
        explicit Guard(ActionManager* m) : manager(m) { ++m->m_depth; }
        ~Guard() {
            if (--manager->m_depth == 0) manager->settle();
        }
        ActionManager* manager;
    };

    Element* find(const Node* target) const;
    void removeSlot(Element* e, size_t index, bool callStop);
    void dropElement(Element* e, bool callStop);
    void settle();
    void compact();

    std::unordered_map<const Node*, Element*> m_elements;
    std::vector<Element*> m_order;
    std::vector<Action*> m_toRelease;
    std::vector<Action*> m_releasing;
    unsigned m_pass = 0;
    int m_depth = 0;
    bool m_updating = false;
    bool m_dirty = false;
};

}  // namespace engine
