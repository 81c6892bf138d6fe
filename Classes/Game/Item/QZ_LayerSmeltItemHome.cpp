/*
 * Runs the smelter's landing screen, whose drawn state is read from the shared smelt manager.
 * onResetWnd() draws everything and starts up to two one-second timers, one for the upgrade clock
 * and one for the energy panel; each tick handler stops its own timer when nothing is left to
 * count. Server replies arrive in onServerMsgRecv(), where an energy push redraws the energy at
 * once and the other replies mark the window dirty. The menu handlers lead on to the smelting
 * screen or the upgrade popup.
 */
#include "Game/Item/QZ_LayerSmeltItemHome.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_LayerSmeltItem.h"
#include "Game/Item/QZ_LayerSmeltUpgradeLevel.h"
#include "Game/Item/SmeltScreenKit.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using namespace SmeltMsg;

namespace {
void showRoleHeader(bool shown) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (QZ_LayerRoleInfoHeader* header = main ? main->getLayerRoleInfoHeader() : nullptr) header->setVisible(shown);
}
}  // namespace

QZ_LayerSmeltItemHome* QZ_LayerSmeltItemHome::create() {
    QZ_LayerSmeltItemHome* home = new QZ_LayerSmeltItemHome();
    return engine::autoreleasedIfInit(home, home->initHome());
}

QZ_LayerSmeltItemHome::QZ_LayerSmeltItemHome() {
    // The returned manager is not used here: the call makes it exist before this screen registers,
    // because onServerMsgRecv() relies on replies having been applied to it.
    QZ_DataSmeltManager::getInstance();
    for (uint16_t number : {kSmelterInfoReply, kSmeltReply, kEnergyPush})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerSmeltItemHome::onServerMsgRecv), this);
}

QZ_LayerSmeltItemHome::~QZ_LayerSmeltItemHome() {
    // The registrations from the constructor point at this object, so they are withdrawn before it
    // goes; the socket manager is left alone once the client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    unscheduleAllSelectors();
    engine::safeRelease(m_pUpgradeTime);
}

bool QZ_LayerSmeltItemHome::initHome() {
    if (!QZ_LayerWindow::init()) return false;
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    onResetWnd();
    return true;
}

void QZ_LayerSmeltItemHome::onResetWnd() {
    if (QZ_DataSmeltManager::getInstance()->getSmelter().m_uplvl_start_time != 0) {
        const int64_t left = SmeltScreenKit::smelterUpgradeLeft();
        // An upgrade with a start time but no time left leaves the label as it is; the first tick,
        // a second later, hides it and ends the timer.
        if (left > 0 && m_pUpgradeTime) {
            m_pUpgradeTime->setString(SmeltScreenKit::clockWithDays(left));
            m_pUpgradeTime->setVisible(true);
        }
        schedule(schedule_selector(QZ_LayerSmeltItemHome::tickUpgrade), 1.0f);
    } else if (m_pUpgradeTime) {
        m_pUpgradeTime->setVisible(false);
        m_pUpgradeTime->setString("");
    }
    if (m_panel.draw()) schedule(schedule_selector(QZ_LayerSmeltItemHome::tickEnergy), 1.0f);
}

// Nothing is asked when the time runs out: the level changes with the next smelter info.
void QZ_LayerSmeltItemHome::tickUpgrade(float) {
    // The time left is asked for afresh on each tick, not counted down here, so a changed start
    // time is picked up by the running timer.
    const int64_t left = SmeltScreenKit::smelterUpgradeLeft();
    if (QZ_DataSmeltManager::getInstance()->getSmelter().m_uplvl_start_time != 0 && left > 0) {
        if (m_pUpgradeTime) m_pUpgradeTime->setString(SmeltScreenKit::clockWithDays(left));
        return;
    }
    if (m_pUpgradeTime) {
        m_pUpgradeTime->setVisible(false);
        m_pUpgradeTime->setString("");
    }
    unschedule(schedule_selector(QZ_LayerSmeltItemHome::tickUpgrade));
}

void QZ_LayerSmeltItemHome::tickEnergy(float) {
    if (!m_panel.tick()) unschedule(schedule_selector(QZ_LayerSmeltItemHome::tickEnergy));
}

void QZ_LayerSmeltItemHome::onSmeltStoveClick(engine::Ref*) {
    showRoleHeader(false);
    if (QZ_LayerSmeltItem* screen = QZ_LayerSmeltItem::create()) pushLayer(screen, true);
}

void QZ_LayerSmeltItemHome::onUpgradeClick(engine::Ref*) {
    // Checked before the popup is built: with 10 level rows, level 9 opens it and level 10 gets
    // the message.
    if (!QZ_LayerSmeltUpgradeLevel::canLevelUp(QZ_LayerSmeltUpgradeLevel::kSmelter))
        return QZ_Message::sharedQZ_Message()->showMessage("当前已升至最高等级");
    if (QZ_LayerSmeltUpgradeLevel* popup = QZ_LayerSmeltUpgradeLevel::create(QZ_LayerSmeltUpgradeLevel::kSmelter))
        pushLayer(popup, false);
}

void QZ_LayerSmeltItemHome::onCloseClick(engine::Ref*) {
    showRoleHeader(true);
    popLayer(true);
}

// The manager has applied the reply already.
void QZ_LayerSmeltItemHome::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // A reply that open() turns down changes nothing; otherwise open() supplies the number tested
    // below.
    if (!QZ_Replies::open(data, number)) return;
    if (number == kEnergyPush) m_panel.showEnergy();
    else dirty();
}

bool QZ_LayerSmeltItemHome::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The panel is offered the name before the screen's own label is tried, and only for members
    // addressed to this screen.
    if (target == this && m_panel.bind(memberName, node)) return true;
    QZ_BIND_MEMBER("m_pUpgradeTime", engine::LabelTTF*, m_pUpgradeTime);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSmeltItemHome::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerSmeltItemHome::onCloseClick);
    QZ_BIND_MENU("onUpgradeClick", QZ_LayerSmeltItemHome::onUpgradeClick);
    QZ_BIND_MENU("onSmeltStoveClick", QZ_LayerSmeltItemHome::onSmeltStoveClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSmeltItemHome::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
