/*
 * Offers a new touch to the visible targets and stores each answer as a flag at the target's list
 * position. The moved, ended and cancelled calls all go through forward, which reads those flags.
 * A move leaves them for the next phase, while an end or cancel uses them up.
 */
#include "Game/UI/QZ_TouchRelay.h"

#include "engine/Layer.h"

void QZ_TouchRelay::began(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event) {
    size_t i = 0;
    for (engine::Layer* target : targets) {
        if (i == kMaxTargets) break;
        engine::RetainScope keep(target);
        m_taken[i++] = target && target->isVisible() && target->ccTouchBegan(touch, event);
    }
}

void QZ_TouchRelay::moved(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event,
                          engine::Node* owner) {
    forward(Phase::Moved, targets, touch, event, owner);
}

void QZ_TouchRelay::ended(std::initializer_list<engine::Layer*> targets, engine::Touch* touch, engine::Event* event,
                          engine::Node* owner) {
    forward(Phase::Ended, targets, touch, event, owner);
}

void QZ_TouchRelay::cancelled(std::initializer_list<engine::Layer*> targets, engine::Touch* touch,
                              engine::Event* event, engine::Node* owner) {
    forward(Phase::Cancelled, targets, touch, event, owner);
}

// The end of a touch clears the flags, so a handler that opens something new starts clean.
void QZ_TouchRelay::forward(Phase phase, std::initializer_list<engine::Layer*> targets, engine::Touch* touch,
                            engine::Event* event, engine::Node* owner) {
    engine::RetainScope keepOwner(owner);
    // Copied before the clear, since otherwise an end would find no flag set and reach no target.
    std::array<bool, kMaxTargets> taken = m_taken;
    if (phase != Phase::Moved) clear();
    size_t i = 0;
    for (engine::Layer* target : targets) {
        if (i == kMaxTargets) break;
        // The index advances even for a skipped target: with {null, menu}, the menu still reads
        // flag 1.
        if (!taken[i++] || !target || !target->isVisible()) continue;
        engine::RetainScope keep(target);
        if (phase == Phase::Moved)
            target->ccTouchMoved(touch, event);
        else if (phase == Phase::Ended)
            target->ccTouchEnded(touch, event);
        else
            target->ccTouchCancelled(touch, event);
        // keepOwner lets this check read the owner even after a handler has dropped its last other
        // reference.
        if (owner && !owner->getParent()) return;
    }
}
