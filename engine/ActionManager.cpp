#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/actions/Action.h"

namespace engine {

ActionManager::~ActionManager() {
    for (Element* e : m_order) {
        for (Slot& s : e->actions)
            if (s.action) s.action->release();
        delete e;
    }
    for (Action* a : m_toRelease) a->release();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_elements.find(target);
    return it == m_elements.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: no action or no target");
        return;
    }
    if (action->getOriginalTarget()) {
        log("ActionManager::addAction: the action already runs on a node; clone it to run it twice");
        return;
    }
    Guard guard(this);
    Element* e = find(target);
    if (!e) {
        e = new Element();
        e->target = target;
        e->paused = paused;
        m_elements[target] = e;
        m_order.push_back(e);
    }
    action->retain();
    e->actions.push_back(Slot{action, m_pass});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element* e, size_t index, bool callStop) {
    Action* a = e->actions[index].action;
    if (!a) return;
    e->actions[index].action = nullptr;
    if (callStop) a->stop();
    a->clearTargets();
    m_toRelease.push_back(a);
    m_dirty = true;
}

void ActionManager::dropElement(Element* e, bool callStop) {
    for (size_t i = 0; i < e->actions.size(); ++i) removeSlot(e, i, callStop);
    e->dead = true;
    auto it = m_elements.find(e->target);
    if (it != m_elements.end() && it->second == e) m_elements.erase(it);
    m_dirty = true;
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Guard guard(this);
    if (Element* e = find(target)) dropElement(e, true);
}

void ActionManager::forgetTarget(const Node* target) {
    Guard guard(this);
    if (Element* e = find(target)) dropElement(e, false);
}

void ActionManager::removeAllActions() {
    Guard guard(this);
    for (size_t i = 0; i < m_order.size(); ++i)
        if (!m_order[i]->dead) dropElement(m_order[i], false);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Guard guard(this);
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].action == action) {
            removeSlot(e, i, true);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Guard guard(this);
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        Action* a = e->actions[i].action;
        if (a && a->getTag() == tag) {
            removeSlot(e, i, true);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (const Slot& s : e->actions)
        if (s.action && s.action->getTag() == tag) return s.action;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    unsigned n = 0;
    for (const Slot& s : e->actions)
        if (s.action) ++n;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    if (m_updating) return;
    Guard guard(this);
    m_updating = true;
    ++m_pass;
    for (size_t i = 0; i < m_order.size(); ++i) {
        Element* e = m_order[i];
        if (e->dead || e->paused) continue;
        Node* target = e->target;
        target->retain();  // a step may remove the node from the tree
        for (size_t j = 0; j < e->actions.size(); ++j) {
            if (e->dead || e->paused) break;
            Action* a = e->actions[j].action;
            if (!a || e->actions[j].pass >= m_pass) continue;
            a->step(dt);
            if (e->actions[j].action == a && a->isDone()) removeSlot(e, j, true);
        }
        target->release();
    }
    m_updating = false;
}

// Run by the outermost guard: reclaims emptied entries, then releases removed actions. A release may
// destroy a node, which drops its actions in turn; that lands here again until nothing is left.
void ActionManager::settle() {
    ++m_depth;
    while (m_dirty || !m_toRelease.empty()) {
        if (m_dirty) compact();
        m_releasing.swap(m_toRelease);
        for (Action* a : m_releasing) a->release();
        m_releasing.clear();
    }
    --m_depth;
}

void ActionManager::compact() {
    m_dirty = false;
    size_t w = 0;
    for (Element* e : m_order) {
        if (!e->dead) {
            auto& v = e->actions;
            v.erase(std::remove_if(v.begin(), v.end(), [](const Slot& s) { return s.action == nullptr; }), v.end());
            if (v.empty()) {
                e->dead = true;
                auto it = m_elements.find(e->target);
                if (it != m_elements.end() && it->second == e) m_elements.erase(it);
            }
        }
        if (e->dead)
            delete e;
        else
            m_order[w++] = e;
    }
    m_order.resize(w);
}

}  // namespace engine
