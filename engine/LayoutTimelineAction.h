// The action that steps one timeline of a layout's animation manager on the layout's root node.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class LayoutAnimationManager;

// Lasts the timeline's length; each step applies the timeline at elapsed time, the last one (which
// reaches the length) also completes it. Stopped before the end (cleanup, a new timeline), it only
// tells the manager.
class LayoutTimelineAction : public ActionInterval {
public:
    static LayoutTimelineAction* create(LayoutAnimationManager* manager, float length);
    ~LayoutTimelineAction() override;
    void update(float t) override;
    void stop() override;
    LayoutTimelineAction* clone() const override { return create(m_manager, m_duration); }
    // The manager no longer cares for this action (it was replaced).
    void detach() { m_detached = true; }

private:
    LayoutTimelineAction(LayoutAnimationManager* manager, float length);
    LayoutAnimationManager* m_manager;  // retained
    bool m_finished = false;
    bool m_detached = false;
};

}  // namespace engine
