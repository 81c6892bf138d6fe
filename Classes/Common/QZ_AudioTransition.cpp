#include "Common/QZ_AudioTransition.h"

#include "engine/Node.h"
#include "engine/actions/Action.h"

QZ_AudioTransition::QZ_AudioTransition() : m_host(new engine::Node()) {}

QZ_AudioTransition::~QZ_AudioTransition() {
    drop();
    m_host->release();
}

void QZ_AudioTransition::run(engine::Action* action) {
    drop();
    if (!action) return;
    action->retain();
    m_action = action;
    m_action->startWithTarget(m_host);
}

void QZ_AudioTransition::drop() { engine::safeRelease(m_action); }

void QZ_AudioTransition::step(float dt) {
    if (!m_action) return;
    // A step may start another transition (an instant call in a sequence), so hold this one.
    engine::Action* current = m_action;
    current->retain();
    current->step(dt);
    if (current->isDone() && m_action == current) {
        current->stop();
        drop();
    }
    current->release();
}
