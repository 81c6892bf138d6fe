/*
 * Plays the start layout's timeline, asks for the video and later swaps the layer's content for
 * the login backdrop. The timeline's callback and onEnterTransitionDidFinish both lead to
 * onAnimationOVer, which acts once and schedules changeScene.
 */
#include "Game/Login/QZ_SceneStart.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_SDKFactory.h"
#include "Game/Login/LoginIds.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

QZ_SceneStart::~QZ_SceneStart() {
    // The callback targets this layer, so it is cleared in case the manager outlives it.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pLabelVersion);
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_SceneStart::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, LoginIds::kStartLayout, this, m_pAnimationManager);
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_SceneStart::onAnimationOVer));
    return true;
}

// A layout without a running timeline has nothing to wait for.
void QZ_SceneStart::onEnterTransitionDidFinish() {
    QZ_LayerWindow::onEnterTransitionDidFinish();
    // The timeline may already have ended during the transition; m_videoAsked then keeps this from
    // asking again.
    if (!m_videoAsked && (!m_pAnimationManager || !m_pAnimationManager->isRunning())) onAnimationOVer();
}

void QZ_SceneStart::onExit() {
    // A timeline that ends after the layer has left the stage must not start the video.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

bool QZ_SceneStart::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The label is taken only from the backdrop layout; one of the same name in the start layout
    // is ignored.
    if (m_switched) QZ_BIND_MEMBER("m_pLabelVersion", engine::LabelTTF*, m_pLabelVersion);
    return false;
}

engine::SEL_MenuHandler QZ_SceneStart::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneStart::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_SceneStart::onAnimationOVer() {
    if (m_videoAsked) return;
    m_videoAsked = true;
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    PlatformHelper::playVideo();
    runAction(engine::Sequence::create(engine::DelayTime::create(kBackdropDelay),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_SceneStart::changeScene)),
                                       nullptr));
}

void QZ_SceneStart::changeScene() {
    removeAllChildrenWithCleanup(true);
    // Must be set before the read below, or the version label would not be bound and its text not
    // set.
    m_switched = true;
    std::string backdrop = QZ_SDKFactory::getInstance()->getSDKPlatform()->getBackGround();
    QZ_LayoutFile::readInto(this, backdrop, this, m_pAnimationManager);
    if (m_pLabelVersion) m_pLabelVersion->setString(PlatformHelper::getVervion());
    engine::log("QZ_SceneStart: backdrop %s shown", backdrop.c_str());
}
