/*
 * Shows the state of the current online offer, which is kept in the shared store and not in this
 * node. Two paths keep it current: onResetWnd() sets visibility and animation and restarts the
 * timer, and tick() updates the countdown and the claim mark. The server reply leads to
 * onResetWnd(), and so does the scheduled tick that finds the time run out. A click is passed on
 * to the callback set by the owner.
 */
#include "Game/Activity/QZ_NodeOnlineReward.h"

#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/NotificationCenter.h"

namespace {
QZ_OnlineRewardData* store() { return QZ_OnlineRewardData::getInstance(); }
}  // namespace

QZ_NodeOnlineReward* QZ_NodeOnlineReward::create() {
    auto* icon = new QZ_NodeOnlineReward();
    return engine::autoreleasedIfInit(icon, icon->init());
}

QZ_NodeOnlineReward::~QZ_NodeOnlineReward() {
    // Both registrations hold this object as a target, so they are removed before it goes; a later
    // notification or reply would otherwise reach a destroyed node.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pLabelTake);
    engine::safeRelease(m_pNodeOnlineNum);
}

bool QZ_NodeOnlineReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    setTag(kTag);
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    QZ_Replies::registerAll(this, {QZ_OnlineRewardData::kInfoReply}, callfuncND_selector(QZ_NodeOnlineReward::onServerMsgRecv));
    // Sets the labels at once, without waiting a second. onResetWnd() ticks only when time is
    // left, so an offer already due gets its labels from this call.
    tick(0.0f);
    onResetWnd();
    engine::NotificationCenter::getInstance()->addObserver(this, notification_selector(QZ_NodeOnlineReward::onFirstOffer),
                                                           QZ_OnlineRewardData::kFirstOfferNotification);
    return true;
}

bool QZ_NodeOnlineReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelTake", engine::Node*, m_pLabelTake);
    QZ_BIND_MEMBER("m_pNodeOnlineNum", engine::Node*, m_pNodeOnlineNum);
    return false;
}

engine::SEL_MenuHandler QZ_NodeOnlineReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onTitleRewardClicked", QZ_NodeOnlineReward::onTitleRewardClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeOnlineReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeOnlineReward::SetCallBack(engine::Ref* target, engine::SEL_CallFunc selector) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_selector = selector;
}

void QZ_NodeOnlineReward::onTitleRewardClicked(engine::Ref*) {
    // If the target has been destroyed or no selector was set, the click does nothing.
    if (engine::Ref* t = m_target.get())
        if (m_selector) (t->*m_selector)();
}

// With time left the tick (re)starts; without an offer the icon hides, with one it plays "full"
// when due and "empty" before, and keeps that as its auto-play sequence.
void QZ_NodeOnlineReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    int64_t remaining = store()->getRemaining();
    if (remaining > 0) {
        // Unscheduling first makes each refresh start a new one-second period with a single timer.
        unschedule(schedule_selector(QZ_NodeOnlineReward::tick));
        schedule(schedule_selector(QZ_NodeOnlineReward::tick), 1.0f);
        m_ticking = true;
        tick(0.0f);
    }
    // This test comes after the timer is started, so a hidden icon still counts down while the
    // store reports time left.
    if (!store()->getHasReward()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (!m_animation) return;
    // Exactly 0 seconds left already counts as due.
    const char* sequence = remaining < 1 ? "full" : "empty";
    m_animation->runAnimationsForSequenceNamed(sequence);
    if (const engine::LayoutSequence* s = m_animation->findSequence(sequence)) m_animation->setAutoPlaySequenceId(s->id);
}

void QZ_NodeOnlineReward::tick(float elapsed) {
    int64_t remaining = store()->getRemaining();
    // The tick stops below 0, not at 0. With 1 second left the time is shown; at 0 the claim label
    // replaces it while the timer still runs; at -1 the timer stops, m_pNodeOnlineNum appears and
    // the window is refreshed.
    if (remaining < 0) {
        unschedule(schedule_selector(QZ_NodeOnlineReward::tick));
        m_ticking = false;
        if (m_pNodeOnlineNum) m_pNodeOnlineNum->setVisible(true);
        // This does not loop: onResetWnd() calls tick() only when time is left, and passes 0 as
        // elapsed.
        if (elapsed > 0.0f) onResetWnd();
        // Clamped before the unsigned cast below, where -1 would turn into a huge time.
        remaining = 0;
    } else if (m_pNodeOnlineNum) {
        m_pNodeOnlineNum->setVisible(false);
    }
    if (m_pLabelTime) {
        m_pLabelTime->setString(QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(remaining)));
        m_pLabelTime->setVisible(remaining > 0);
    }
    if (m_pLabelTake) m_pLabelTake->setVisible(remaining < 1);
}

void QZ_NodeOnlineReward::onServerMsgRecv(engine::Node*, void*) { onResetWnd(); }

void QZ_NodeOnlineReward::onFirstOffer(engine::Ref*) { dirty(); }
