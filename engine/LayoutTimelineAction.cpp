/*
 * Maps action progress to timeline time for the manager and tells it how the run ended, either
 * reached the end or stopped. The finished and detached flags silence later stops and the
 * destructor, so a replaced or completed action reports nothing more.
 */
#include "engine/LayoutTimelineAction.h"

#include "engine/LayoutAnimationManager.h"

namespace engine {

LayoutTimelineAction* LayoutTimelineAction::create(LayoutAnimationManager* manager, float length) {
    return autoreleased(new LayoutTimelineAction(manager, length));
}

LayoutTimelineAction::LayoutTimelineAction(LayoutAnimationManager* manager, float length)
    : ActionInterval(length), m_manager(manager) {
    safeRetain(m_manager);
}

// A root node destroyed mid-timeline drops its actions without stopping them.
LayoutTimelineAction::~LayoutTimelineAction() {
    if (!m_finished && !m_detached && m_manager) m_manager->onTimelineStopped(this);
    safeRelease(m_manager);
}

void LayoutTimelineAction::update(float t) {
    if (m_finished || m_detached || !m_manager) return;
    m_manager->applyTime(t * m_duration, true);
    if (t >= 1.0f) {
        // Set before the call, so a stop made from inside it does not also report the timeline as
        // stopped.
        m_finished = true;
        m_manager->onTimelineReachedEnd(this);
    }
}

void LayoutTimelineAction::stop() {
    if (!m_finished && !m_detached && m_manager) m_manager->onTimelineStopped(this);
    m_detached = true;
    ActionInterval::stop();
}

}  // namespace engine
