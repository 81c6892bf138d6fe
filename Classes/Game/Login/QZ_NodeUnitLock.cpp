/*
 * Drives two switches that are stored in different places. The screen lock is local: a press
 * writes the setting, swaps the buttons and applies the lock at once. The night mute belongs to
 * the role on the server: a press only sends a request, and its buttons change when the reply
 * arrives and the role data is read again.
 */
#include "Game/Login/QZ_NodeUnitLock.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/SettingsStore.h"

QZ_NodeUnitLock::QZ_NodeUnitLock() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit07.ccbi") {
    // Registered in the constructor and undone in the destructor, so the reply manager never holds
    // a destroyed unit.
    QZ_Replies::registerAll(this, {LoginMsg::kPushSettingReply}, callfuncND_selector(QZ_NodeUnitLock::onServerMsgRecv));
}

QZ_NodeUnitLock::~QZ_NodeUnitLock() {
    QZ_Replies::unregisterAll(this);
    // Each bound button is a reference this unit owns, and it is given up here.
    engine::safeRelease(m_timeTipOpen);
    engine::safeRelease(m_timeTipClose);
    engine::safeRelease(m_lockScreenOpen);
    engine::safeRelease(m_lockScreenClose);
}

bool QZ_NodeUnitLock::init() {
    // The base goes first; when it fails, neither button pair is touched.
    if (!QZ_NodeSettingUnit::init()) return false;
    // With no stored value the lock counts as off.
    showPair(m_lockScreenOpen, m_lockScreenClose, engine::SettingsStore::getInstance()->getBoolForKey(LoginKeys::kLockScreen, false));
    showNightMute();
    return true;
}

bool QZ_NodeUnitLock::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    // The base is offered the name before this unit's own members are tried.
    QZ_BIND_BASE(QZ_NodeSettingUnit);
    QZ_BIND_MEMBER("TimeTipOpen", engine::ControlButton*, m_timeTipOpen);
    QZ_BIND_MEMBER("TimeTipClose", engine::ControlButton*, m_timeTipClose);
    QZ_BIND_MEMBER("m_pLockScreenOpen", engine::ControlButton*, m_lockScreenOpen);
    QZ_BIND_MEMBER("m_pLockScreenClose", engine::ControlButton*, m_lockScreenClose);
    return false;
}

engine::SEL_ControlHandler QZ_NodeUnitLock::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onTimeTipOpenClick", QZ_NodeUnitLock::onTimeTipOpenClick);
    QZ_BIND_CONTROL("onTimeTipCloseClick", QZ_NodeUnitLock::onTimeTipCloseClick);
    QZ_BIND_CONTROL("onLockScreenOpenClick", QZ_NodeUnitLock::onLockScreenOpenClick);
    QZ_BIND_CONTROL("onLockScreenCloseClick", QZ_NodeUnitLock::onLockScreenCloseClick);
    return nullptr;
}

void QZ_NodeUnitLock::showNightMute() {
    // Reads the role's flag rather than the button last pressed, so the pair shows what the role
    // data holds.
    showPair(m_timeTipOpen, m_timeTipClose, QZ_RoleData::getInstance()->getisPushNightMute());
}

void QZ_NodeUnitLock::showLock(bool on) {
    // Stored first, so that the next init shows the same state as the buttons and the platform get
    // here.
    engine::SettingsStore::getInstance()->setBoolForKey(LoginKeys::kLockScreen, on);
    showPair(m_lockScreenOpen, m_lockScreenClose, on);
    PlatformHelper::setLockSceen(on);
}

void QZ_NodeUnitLock::sendNightMute(unsigned short value) {
    // The mask can stay up to 600 s; the 10151 reply takes it down earlier.
    QZ_Message::sharedQZ_Message()->showMessage(" ", 600.0f);
    QZ_RoleData::getInstance()->cs_role_push_setting(kNightMuteKind, value);
}

// The buttons stay as they are here: 1 asks for the mute and 0 ends it, and the pair follows only
// after the reply.
void QZ_NodeUnitLock::onTimeTipOpenClick(engine::Ref*, unsigned int) { sendNightMute(1); }
void QZ_NodeUnitLock::onTimeTipCloseClick(engine::Ref*, unsigned int) { sendNightMute(0); }
void QZ_NodeUnitLock::onLockScreenOpenClick(engine::Ref*, unsigned int) { showLock(true); }
void QZ_NodeUnitLock::onLockScreenCloseClick(engine::Ref*, unsigned int) { showLock(false); }

// 10151 (read by the role data first): the buttons follow the night-mute flag it left.
void QZ_NodeUnitLock::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    if (number != LoginMsg::kPushSettingReply) return;
    // Removes all message boxes, not just the mask put up by sendNightMute.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    showNightMute();
}
