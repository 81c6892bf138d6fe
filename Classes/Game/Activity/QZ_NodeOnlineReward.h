// The online-reward node of the main layer.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Selectors.h"

// TODO: stand-in until the activities subsystem builds the node; click() runs the callback as a
// press on the node would.
class QZ_NodeOnlineReward : public QZ_PlaceholderWindow {
public:
    static QZ_NodeOnlineReward* create() { return make<QZ_NodeOnlineReward>("QZ_NodeOnlineReward"); }
    // The target and method called on a click (the target is held weakly).
    void SetCallBack(engine::Ref* target, engine::SEL_CallFunc selector) {
        m_target = target;
        m_selector = selector;
    }
    void click() {
        if (engine::Ref* t = m_target.get())
            if (m_selector) (t->*m_selector)();
    }

private:
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFunc m_selector = nullptr;
};
