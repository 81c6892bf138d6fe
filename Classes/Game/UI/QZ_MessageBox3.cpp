/*
 * Builds the wait box, which claims touches and plays a waiting timeline, and offers it without
 * its contents as a backdrop for popups. The end of the timeline is not routed to removeSelf, so
 * the box stays until something removes it.
 */
#include "Game/UI/QZ_MessageBox3.h"

#include "Game/UI/LabelFX.h"
#include "engine/Director.h"
#include "engine/LayoutAnimationManager.h"

QZ_MessageBox3::~QZ_MessageBox3() { engine::safeRelease(message); }

bool QZ_MessageBox3::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    loadLayout(kLayout);
    return true;
}

QZ_MessageBox3* QZ_MessageBox3::addBackdrop(engine::Node* popup, int touchPriority) {
    QZ_MessageBox3* backdrop = popup ? QZ_MessageBox3::create() : nullptr;
    if (!backdrop) return nullptr;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    backdrop->setTouchPriority(touchPriority);
    // Only the layout's nodes go; the layer itself stays and goes on taking touches.
    backdrop->removeAllChildren();
    backdrop->setTouchEnabled(true);
    // The position counts from the popup's own origin; a 960 by 640 window gives (480, 320).
    backdrop->setPosition(engine::Point(win.width / 2, win.height / 2));
    popup->addChild(backdrop);
    return backdrop;
}

void QZ_MessageBox3::set(const char*) {
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(kTimeline);
}

bool QZ_MessageBox3::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("message", LabelFX*, message);
    return false;
}
