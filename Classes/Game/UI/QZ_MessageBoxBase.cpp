/*
 * Gives the boxes their shared life: loadLayout fills the animation manager, endWithTimelines
 * hooks its end, and removeSelf takes the box away.
 */
#include "Game/UI/QZ_MessageBoxBase.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"

QZ_MessageBoxBase::~QZ_MessageBoxBase() { engine::safeRelease(m_pAnimationManager); }

bool QZ_MessageBoxBase::onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

engine::SEL_MenuHandler QZ_MessageBoxBase::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_MessageBoxBase::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Node* QZ_MessageBoxBase::loadLayout(const std::string& file) {
    return QZ_LayoutFile::readInto(this, file, this, m_pAnimationManager);
}

void QZ_MessageBoxBase::endWithTimelines() {
    // Does nothing without a manager, so loadLayout has to come first.
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_MessageBoxBase::removeSelf));
}

// The box is destroyed after the frame: it often ends from inside its own timeline's callback.
void QZ_MessageBoxBase::removeSelf() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    // The extra reference must be taken before the removal, which may drop the last other one.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void QZ_MessageBoxBase::scaleStrip(engine::Node* strip, float lines) {
    if (!strip) return;
    strip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    float scale = 0.0f;
    // The exact comparisons hold for whole numbers; 2.5 matches none and keeps the present scale.
    // With 3 lines a strip 40 high becomes 68, growing 14 each way from its centre.
    if (lines == 2.0f)
        scale = 1.3f;
    else if (lines == 3.0f)
        scale = 1.7f;
    else if (lines == 4.0f)
        scale = 2.2f;
    else if (lines == 5.0f)
        scale = 2.7f;
    if (scale > 0.0f) strip->setScaleY(scale);
}
