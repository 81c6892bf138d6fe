/*
 * Draws three production positions and an optional upgrade countdown from the data kept by
 * QZ_DataSmeltManager. onResetWnd rebuilds the whole view and starts or stops two one-second
 * timers. Between redraws tickProduce and tickUpgrade refresh the labels and send a request to the
 * server once a countdown has run out. The replies come back through onServerMsgRecv, which marks
 * the window dirty so that it is redrawn from the updated store. m_running ties the positions
 * together, because they share a single production timer.
 */
#include "Game/Item/QZ_LayerItemWorkshopHome.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_LayerItemWorkshop.h"
#include "Game/Item/QZ_LayerSmeltUpgradeLevel.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/SmeltScreenKit.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace SmeltMsg;

namespace {
constexpr const char* kIdle = "空闲中";
}

QZ_LayerItemWorkshopHome* QZ_LayerItemWorkshopHome::create() {
    QZ_LayerItemWorkshopHome* home = new QZ_LayerItemWorkshopHome();
    return engine::autoreleasedIfInit(home, home->initHome());
}

QZ_LayerItemWorkshopHome::~QZ_LayerItemWorkshopHome() {
    // The registrations are withdrawn only while the socket client still exists, because this
    // destructor can also run during shutdown.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    unscheduleAllSelectors();
    QZ_RELEASE_MEMBER_ARRAY(m_itemND);
    QZ_RELEASE_MEMBER_ARRAY(m_forgeTime);
    // The window holds a reference to each bound label and node, so a member added to the binding
    // below needs its release here too.
    for (engine::LabelTTF** l : {&m_pMineralNum, &m_pWoodNum, &m_pAdhesiveNum, &m_pUpgradeTime}) engine::safeRelease(*l);
}

bool QZ_LayerItemWorkshopHome::initHome() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_DataSmeltManager::getInstance();
    // Registration comes before the layout is read. If the layout fails, the destructor takes the
    // registrations back.
    for (uint16_t number : {kStoreDrawReply, kStoreInfoReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerItemWorkshopHome::onServerMsgRecv), this);
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    onResetWnd();
    return true;
}

// The production timer stops only when no position runs.
void QZ_LayerItemWorkshopHome::setRunning(int index, bool on) {
    m_running[index] = on ? 1 : 0;
    if (on) {
        schedule(schedule_selector(QZ_LayerItemWorkshopHome::tickProduce), 1.0f);
        return;
    }
    // The flag of this index is already cleared here. With indexes 0 and 2 running, stopping 0
    // still finds flag 2 set and keeps the timer; stopping 2 afterwards finds none and ends it.
    for (uint8_t flag : m_running)
        if (flag) return;
    unschedule(schedule_selector(QZ_LayerItemWorkshopHome::tickProduce));
}

void QZ_LayerItemWorkshopHome::showIdle(int index) {
    if (m_itemND[index]) m_itemND[index]->removeAllChildren();
    if (m_forgeTime[index]) m_forgeTime[index]->setString(kIdle);
}

void QZ_LayerItemWorkshopHome::onResetWnd() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    SmeltScreenKit::showStocks(m_pMineralNum, m_pWoodNum, m_pAdhesiveNum);
    for (int i = 0; i < kSlots; ++i) {
        const StoreSlot& slot = smelt->getWorkshopSlot(i);
        // Slots are indexed from 0 here, while the server counts positions from 1, so index 2 is
        // sent as position 3.
        const uint16_t pos = static_cast<uint16_t>(i + 1);
        if (!slot.producing()) {
            setRunning(i, false);
            showIdle(i);
            continue;
        }
        FactoryItem* row = smelt->getFactoryItemByItemTypeID(slot.m_item_type_id);
        if (!row) continue;
        const int64_t left = SmeltScreenKit::productionLeft(row->getNeedTime(), slot.m_start_time);
        // At least 1 must be left for the position to count as running; exactly 0 already counts
        // as finished.
        if (left >= 1) {
            if (m_itemND[i]) {
                // The old icon goes first, since every redraw of a running position adds a new one
                // and they would pile up.
                m_itemND[i]->removeAllChildren();
                if (QZ_NodeItem* icon = QZ_NodeItem::create(slot.m_item_type_id)) m_itemND[i]->addChild(icon);
            }
            engine::log("%d", slot.m_item_type_id);
            if (m_forgeTime[i]) {
                m_forgeTime[i]->setString(SmeltScreenKit::clock(left));
                m_forgeTime[i]->setVisible(true);
            }
            setRunning(i, true);
        } else {
            // The production ended while no tick was watching, for instance before the window was
            // opened. The panel turns idle at once instead of waiting for the reply.
            smelt->cs_factory_storeDraw(pos, slot.m_item_type_id);
            setRunning(i, false);
            showIdle(i);
        }
    }
    // A start time of 0 means that no upgrade is under way.
    if (smelt->getStore().m_uplvl_start_time == 0) {
        if (m_pUpgradeTime) m_pUpgradeTime->setVisible(false);
        unschedule(schedule_selector(QZ_LayerItemWorkshopHome::tickUpgrade));
        return;
    }
    if (m_pUpgradeTime) {
        m_pUpgradeTime->setVisible(true);
        if (smelt->getFactoryLevelInfoByLevel(smelt->getStore().m_level))
            m_pUpgradeTime->setString(SmeltScreenKit::clockWithDays(SmeltScreenKit::workshopUpgradeLeft()));
    }
    // Scheduled even when the level info is not there yet; tickUpgrade then looks for it again
    // every second.
    schedule(schedule_selector(QZ_LayerItemWorkshopHome::tickUpgrade), 1.0f);
}

// A finished position asks for its draw; the manager sends it once per production.
void QZ_LayerItemWorkshopHome::tickProduce(float) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    for (int i = 0; i < kSlots; ++i) {
        const StoreSlot& slot = smelt->getWorkshopSlot(i);
        FactoryItem* row = slot.producing() ? smelt->getFactoryItemByItemTypeID(slot.m_item_type_id) : nullptr;
        // An empty position and one whose recipe row is unknown are treated alike, since neither
        // has a duration to count down.
        if (!row) {
            setRunning(i, false);
            showIdle(i);
            continue;
        }
        const int64_t left = SmeltScreenKit::productionLeft(row->getNeedTime(), slot.m_start_time);
        if (left < 1) {
            setRunning(i, false);
            // The slot still holds the production until the store changes, so while another
            // position keeps the timer alive this branch is reached again every second. It relies
            // on the manager not repeating the request. Icon and last clock text stay until the
            // reply causes a redraw.
            smelt->cs_factory_storeDraw(static_cast<uint16_t>(i + 1), slot.m_item_type_id);
        } else {
            if (m_forgeTime[i]) m_forgeTime[i]->setString(SmeltScreenKit::clock(left));
            setRunning(i, true);
        }
    }
}

void QZ_LayerItemWorkshopHome::tickUpgrade(float) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    if (smelt->getStore().m_uplvl_start_time == 0) {
        unschedule(schedule_selector(QZ_LayerItemWorkshopHome::tickUpgrade));
        if (m_pUpgradeTime) m_pUpgradeTime->setVisible(false);
        return;
    }
    // Without level info there is no duration to count. The timer is left running so that the next
    // tick tries again.
    if (!smelt->getFactoryLevelInfoByLevel(smelt->getStore().m_level)) return;
    const int64_t left = SmeltScreenKit::workshopUpgradeLeft();
    if (left < 1) {
        // The timer stops before the store is requested, so the request goes out once and not
        // every second. The reply redraws the window, and onResetWnd schedules the timer again if
        // an upgrade is still recorded.
        unschedule(schedule_selector(QZ_LayerItemWorkshopHome::tickUpgrade));
        if (m_pUpgradeTime) m_pUpgradeTime->setVisible(false);
        smelt->cs_factory_storeInfo();
        return;
    }
    if (m_pUpgradeTime) m_pUpgradeTime->setString(SmeltScreenKit::clockWithDays(left));
}

void QZ_LayerItemWorkshopHome::onForgeStoveClick(engine::Ref*) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    // The role header is hidden for the workshop screen; onCloseClick of this window shows it
    // again. Without a running main scene there is no header to change.
    if (QZ_LayerRoleInfoHeader* header = main ? main->getLayerRoleInfoHeader() : nullptr) header->setVisible(false);
    if (QZ_LayerItemWorkshop* screen = QZ_LayerItemWorkshop::create()) pushLayer(screen, true);
}

void QZ_LayerItemWorkshopHome::onUpgradeClick(engine::Ref*) {
    // Returning the void call ends the handler, so at the highest level the player gets the
    // message and no popup.
    if (!QZ_LayerSmeltUpgradeLevel::canLevelUp(QZ_LayerSmeltUpgradeLevel::kWorkshop))
        return QZ_Message::sharedQZ_Message()->showMessage("当前已升至最高等级");
    if (QZ_LayerSmeltUpgradeLevel* popup = QZ_LayerSmeltUpgradeLevel::create(QZ_LayerSmeltUpgradeLevel::kWorkshop))
        pushLayer(popup, false);
}

void QZ_LayerItemWorkshopHome::onCloseClick(engine::Ref*) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (QZ_LayerRoleInfoHeader* header = main ? main->getLayerRoleInfoHeader() : nullptr) header->setVisible(true);
    popLayer(true);
}

void QZ_LayerItemWorkshopHome::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    // The buffer is passed on unread, because addDrawReward reads the result byte itself. The
    // redraw below does not depend on that result.
    if (number == kStoreDrawReply && isRunning()) QZ_LayerItemWorkshop::addDrawReward(this, b);
    dirty();
}

bool QZ_LayerItemWorkshopHome::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMineralNum", engine::LabelTTF*, m_pMineralNum);
    QZ_BIND_MEMBER("m_pWoodNum", engine::LabelTTF*, m_pWoodNum);
    QZ_BIND_MEMBER("m_pAdhesiveNum", engine::LabelTTF*, m_pAdhesiveNum);
    QZ_BIND_MEMBER("m_pUpgradeTime", engine::LabelTTF*, m_pUpgradeTime);
    // Numbers in the layout names start at 1, so m_itemND1 lands in m_itemND[0], which
    // getItemNode(1) returns.
    QZ_BIND_MEMBER_ARRAY("m_itemND%d", engine::Node*, m_itemND, 1);
    QZ_BIND_MEMBER_ARRAY("m_forgeTime%d", engine::LabelTTF*, m_forgeTime, 1);
    return false;
}

// The strings must match the names stored in the layout. An unknown name gives null, so a renamed
// handler needs its old string kept or the layout changed with it.
engine::SEL_MenuHandler QZ_LayerItemWorkshopHome::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerItemWorkshopHome::onCloseClick);
    QZ_BIND_MENU("onUpgradeClick", QZ_LayerItemWorkshopHome::onUpgradeClick);
    QZ_BIND_MENU("onForgeStoveClick", QZ_LayerItemWorkshopHome::onForgeStoveClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerItemWorkshopHome::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
