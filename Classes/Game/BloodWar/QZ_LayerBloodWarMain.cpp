/*
 * Hosts the blood war's sub-screens and switches between them on request. A number posted under
 * kNotifyOpenLayer arrives in receiveNotifyOpen and goes on to enterFuncLayer, which makes the
 * screen and shows it below the top bar. The menu buttons take another path: open checks the match
 * state, asks first if a match is running, and then calls one of the go methods, which cancels the
 * match and pushes its screen. A server push reporting the end of the event leaves for the main
 * layer.
 */
#include "Game/BloodWar/QZ_LayerBloodWarMain.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_LayerBloodWarCompose.h"
#include "Game/BloodWar/QZ_LayerBloodWarEntrance.h"
#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"
#include "Game/BloodWar/QZ_LayerBloodWarPrepare.h"
#include "Game/BloodWar/QZ_LayerBloodWarReady.h"
#include "Game/BloodWar/QZ_LayerBloodWarReport.h"
#include "Game/BloodWar/QZ_LayerBloodWarReward.h"
#include "Game/BloodWar/QZ_LayerBloodWarSelect.h"
#include "Game/BloodWar/QZ_LayerBloodWarShop.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

using namespace BloodWarIds;

QZ_LayerBloodWarMain* QZ_LayerBloodWarMain::create() {
    auto* screen = new QZ_LayerBloodWarMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Undoes both registrations made in init, which handed out this object as the target; without it a
// later notification or push would call a destroyed screen.
QZ_LayerBloodWarMain::~QZ_LayerBloodWarMain() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kNotifyOpenLayer);
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_topBar);
}

bool QZ_LayerBloodWarMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kEventStatusPush}, callfuncND_selector(QZ_LayerBloodWarMain::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMainLayout, this);
    onResetWnd();
    engine::NotificationCenter::getInstance()->addObserver(
        this, notification_selector(QZ_LayerBloodWarMain::receiveNotifyOpen), kNotifyOpenLayer);
    // Sent last, when the layout is bound and both the push handler and the observer are in place,
    // so that whatever the request sets off finds the screen ready.
    QZ_ManagerBloodWar::getInstance()->cs_blood_baseInfo();
    return true;
}

bool QZ_LayerBloodWarMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_topBar", engine::Node*, m_topBar);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onJunYueTaiClick", QZ_LayerBloodWarMain::onJunYueTaiClick);
    QZ_BIND_MENU("onStoreClick", QZ_LayerBloodWarMain::onStoreClick);
    QZ_BIND_MENU("onFightResultClick", QZ_LayerBloodWarMain::onFightResultClick);
    QZ_BIND_MENU("onRewardClick", QZ_LayerBloodWarMain::onRewardClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// A notification without an Integer becomes -1, which enterFuncLayer rejects in its default case.
void QZ_LayerBloodWarMain::receiveNotifyOpen(engine::Ref* object) {
    auto* number = dynamic_cast<engine::Integer*>(object);
    int value = number ? number->getValue() : -1;
    // The value is printed as unsigned 64-bit, so -1 appears in the log as 18446744073709551615.
    engine::log("Notification receiveNotification para: %llu", static_cast<unsigned long long>(value));
    enterFuncLayer(value);
}

// Makes the new screen before touching the one shown, so an unknown number or a failed creation
// leaves the display unchanged.
void QZ_LayerBloodWarMain::enterFuncLayer(int number) {
    QZ_LayerWindow* screen = nullptr;
    switch (number) {
        case kLayerEntrance: screen = QZ_LayerBloodWarEntrance::create(); break;
        // Both numbers lead to the same class and create takes no argument, so the number is not
        // passed on to the screen; the two compose numbers below work alike.
        case kLayerPickGers:
        case kLayerPickSkills: screen = QZ_LayerBloodWarSelect::create(); break;
        case kLayerCompose:
        case kLayerCompose2: screen = QZ_LayerBloodWarCompose::create(); break;
        case kLayerPrepare: screen = QZ_LayerBloodWarPrepare::create(); break;
        case kLayerReady: screen = QZ_LayerBloodWarReady::create(); break;
        case kLayerResult: screen = QZ_LayerBloodWarFightResult::create(0); break;
        default: engine::log("bloodwar: no sub-screen %d", number); return;
    }
    if (!screen) return;
    // With no sub-screen yet there is nothing to replace, so the first one is pushed; from then on
    // the current one is swapped and they do not pile up.
    if (QZ_LayerWindow* shown = getSubLayer()) shown->replaceLayer(screen, true);
    else pushLayer(screen, false);
    // Done after every switch, because the sub-screen has just been added; the bar is reordered
    // within its own parent, which need not be this layer.
    if (m_topBar && m_topBar->getParent()) m_topBar->getParent()->reorderChild(m_topBar, kTopBarZOrder);
}

// 20253: u8 open state, u64 time (the manager stored them first). The event over: the main layer.
void QZ_LayerBloodWarMain::onServerMsgRecv(engine::Node*, void* data) {
    // Clears the messages on display for every such push, even one that is then ignored.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t state = 0;
    // A reply that cannot be read and any state but kEnded stop here, so the player stays on this
    // screen.
    if (!QZ_Replies::result(data, state) || state != kEnded) return;
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kMainGroup, kMainScreen, false);
}

void QZ_LayerBloodWarMain::onJunYueTaiClick(engine::Ref*) {}
void QZ_LayerBloodWarMain::onStoreClick(engine::Ref*) { open(menu_selector(QZ_LayerBloodWarMain::goShop)); }
void QZ_LayerBloodWarMain::onFightResultClick(engine::Ref*) { open(menu_selector(QZ_LayerBloodWarMain::goReport)); }
void QZ_LayerBloodWarMain::onRewardClick(engine::Ref*) { open(menu_selector(QZ_LayerBloodWarMain::goOpenBox)); }

// With match state 0 the handler runs at once with a null sender, so the go methods must not rely
// on it. Otherwise it is handed to the question box together with this object and runs only on
// confirmation.
void QZ_LayerBloodWarMain::open(engine::SEL_MenuHandler go) {
    if (QZ_ManagerBloodWar::getInstance()->getMatchState() == 0) {
        (this->*go)(nullptr);
        return;
    }
    BloodWarView::askKeys("90000202", "90000229", this, go);
}

// Confirmed while matching: the match is cancelled before the screen is made.
void QZ_LayerBloodWarMain::stopMatch() {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    // The state is read again here because it may have changed while the box was open; if the
    // match is already over, no cancel request is sent.
    if (war->getMatchState() != 0) war->cs_blood_cancelMatch();
}

// Takes the result of a create directly: null is ignored and this screen stays. The flag is true
// here but false for sub-screens, which have to appear on this screen and not in its place.
void QZ_LayerBloodWarMain::push(QZ_LayerWindow* screen) {
    if (screen) pushLayer(screen, true);
}

void QZ_LayerBloodWarMain::goShop(engine::Ref*) {
    // The go methods are public and can be called without open, so each cancels a running match
    // itself before making its screen.
    stopMatch();
    push(QZ_LayerBloodWarShop::create());
}
void QZ_LayerBloodWarMain::goReport(engine::Ref*) {
    stopMatch();
    push(QZ_LayerBloodWarReport::create());
}
void QZ_LayerBloodWarMain::goOpenBox(engine::Ref*) {
    stopMatch();
    push(QZ_LayerBloodWarReward::create());
}
