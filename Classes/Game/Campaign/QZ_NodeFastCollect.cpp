/*
 * Runs the panel that finishes a timed collection early for an item, reputation or gold, lets it
 * run out, or gives it up. The panel keeps only the encounter id and looks the record up again for
 * each later step, since the record may have gone in the meantime. A click or the end of the
 * countdown sends a request, and the replies meet in onServerMsgRecv, which hands them on by
 * number. A success takes the record out of the manager first and then refreshes the campaign hub,
 * which may remove this panel.
 */
#include "Game/Campaign/QZ_NodeFastCollect.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using CampaignText::text;
using ExplorerIds::kTypeCollect;
using ExplorerIds::kTypeCollect2;

namespace {
constexpr const char* kLayout4 = "ccbfiles/gui_useitem_fastcollect.ccbi";
constexpr const char* kLayout5 = "ccbfiles/gui_useitem_fastcollect2.ccbi";
// kItem4 pays for kTypeCollect and kItem5 for kTypeCollect2. The other two ids serve only as
// icons, as reputation and gold are read from the role.
constexpr uint16_t kItem4 = 21108, kItem5 = 21109, kReputationIcon = 21102, kGoldIcon = 21101;
// These values go over the wire. The third way to pay, gold, is the plain 3 passed by
// onUserType3Click.
constexpr uint8_t kPayItem = 1, kPayReputation = 2;

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
QZ_ExplorerManager* explorer() { return QZ_ExplorerManager::getInstance(); }
// Adds both gold balances in 64 bits, so the sum cannot wrap before it is compared with a cost.
int64_t gold() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    return int64_t(role->getGold()) + role->getGoldBoune();
}
// All three arguments are text keys, not finished texts.
void box(const char* title, const char* body, const char* button) { message()->showMessage(text(title), text(body), text(button)); }
// Tolerates a missing label, because a label that the loaded layout does not bind stays null.
void setLabel(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
}  // namespace

QZ_NodeFastCollect* QZ_NodeFastCollect::create(uint16_t encounterID) {
    auto* panel = new QZ_NodeFastCollect();
    return engine::autoreleasedIfInit(panel, panel->init(encounterID));
}

QZ_NodeFastCollect::QZ_NodeFastCollect() {
    // Registered this early because init runs the first tick itself, and that tick may already
    // send the collect request. The other two replies are registered just before their requests.
    CampaignWire::listen(this, CampaignIds::kCollectReply, callfuncND_selector(QZ_NodeFastCollect::onServerMsgRecv));
}

QZ_NodeFastCollect::~QZ_NodeFastCollect() {
    // Without this a late reply would be delivered to a destroyed panel.
    CampaignWire::unlistenAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemType);
    QZ_RELEASE_MEMBER_ARRAY(m_pCostType);
    QZ_RELEASE_MEMBER_ARRAY(m_pOwnType);
    engine::safeRelease(m_pTimeTick);
    engine::safeRelease(m_pCoin);
    engine::safeRelease(m_pBtGiveup);
}

bool QZ_NodeFastCollect::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pItemType%d", engine::Node*, m_pItemType, 1);
    QZ_BIND_MEMBER_ARRAY("m_pCostType%d", engine::LabelTTF*, m_pCostType, 1);
    QZ_BIND_MEMBER_ARRAY("m_pOwnType%d", engine::LabelTTF*, m_pOwnType, 1);
    QZ_BIND_MEMBER("m_pTimeTick", engine::LabelTTF*, m_pTimeTick);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    QZ_BIND_MEMBER("m_pBtGiveup", engine::Node*, m_pBtGiveup);
    return false;
}

engine::SEL_MenuHandler QZ_NodeFastCollect::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeFastCollect::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("gameBack", QZ_NodeFastCollect::gameBack);
    QZ_BIND_CONTROL("onUserType1Click", QZ_NodeFastCollect::onUserType1Click);
    QZ_BIND_CONTROL("onUserType2Click", QZ_NodeFastCollect::onUserType2Click);
    QZ_BIND_CONTROL("onUserType3Click", QZ_NodeFastCollect::onUserType3Click);
    QZ_BIND_CONTROL("onGiveupClick", QZ_NodeFastCollect::onGiveupClick);
    return nullptr;
}

// Costs and owned amounts use the language texts as formats; pay flags compare "at least".
bool QZ_NodeFastCollect::init(uint16_t encounterID) {
    m_id = encounterID;
    QZ_ExplorerData* record = explorer()->getExplorerDataByID(encounterID);
    // An unknown encounter shows a notice for three seconds and fails before a layout is loaded or
    // a timer started.
    if (!record) {
        message()->showMessage(text("10000729"), 3.0f);
        return false;
    }
    if (!QZ_LayerWindow::init()) return false;
    m_type = record->getType();
    // Picked outside the branch below because the first pay flag needs it too; types other than
    // kTypeCollect2 count kItem4.
    uint16_t payItem = m_type == kTypeCollect2 ? kItem5 : kItem4;
    // Another type loads no layout, so its labels stay null, yet the pay flags and the countdown
    // are still set up.
    if (m_type == kTypeCollect || m_type == kTypeCollect2) {
        QZ_LayoutFile::readInto(this, m_type == kTypeCollect ? kLayout4 : kLayout5, this);
        const uint16_t icons[3] = {payItem, kReputationIcon, kGoldIcon};
        for (int i = 0; i < 3; ++i)
            if (m_pItemType[i])
                if (QZ_NodeItem* icon = QZ_NodeItem::create(icons[i])) m_pItemType[i]->addChild(icon);
        setLabel(m_pCostType[0], QZ_Format::fillKey(m_type == kTypeCollect ? "10000730" : "10000734", record->getCostType1()));
        setLabel(m_pCostType[1], QZ_Format::fillKey("10000731", record->getCostType2()));
        setLabel(m_pCostType[2], QZ_Format::fillKey("10000732", record->getCostType3()));
        setLabel(m_pOwnType[0], QZ_Format::fillKey("10000733", ItemManager::getInstance()->getItemEntityCount(payItem)));
        setLabel(m_pOwnType[1], QZ_Format::fillKey("10000733", QZ_RoleData::getInstance()->getReputation()));
        setLabel(m_pOwnType[2], QZ_Format::fillKey("10000733", static_cast<long long>(gold())));
        if (m_type == kTypeCollect) setLabel(m_pCoin, QZ_Format::fillKey("30000771", record->getCollectNum()));
        if (m_pBtGiveup) m_pBtGiveup->setVisible(record->getChapterisgiveup() != 0);
    }
    // Index 0 to 2 stands for pay type 1 to 3. The flags are worked out once, when the panel
    // opens; a cost of 3 with 3 owned counts as payable.
    m_canPay[0] = int64_t(ItemManager::getInstance()->getItemEntityCount(payItem)) >= record->getCostType1();
    m_canPay[1] = QZ_RoleData::getInstance()->getReputation() >= record->getCostType2();
    m_canPay[2] = gold() >= record->getCostType3();
    // The direct call fills the time label at once instead of a second later.
    tickCountDown(0);
    schedule(schedule_selector(QZ_NodeFastCollect::tickCountDown), 1.0f);
    return true;
}

void QZ_NodeFastCollect::tickCountDown(float) {
    QZ_ExplorerData* record = explorer()->getExplorerInAllDataByID(m_id);
    // Both times are widened to signed 64 bits before subtracting, so an end time already past
    // gives a negative number and not a huge one. A missing record counts as no time left.
    int64_t remaining = record ? int64_t(record->getCollectEndTime()) - int64_t(SocketClient::getInstance()->getServerTime()) : 0;
    if (remaining <= 0) {
        remaining = 0;
        if (m_pBtGiveup) m_pBtGiveup->setVisible(false);
        // Later ticks would each find the time used up and send the request again.
        unschedule(schedule_selector(QZ_NodeFastCollect::tickCountDown));
        cs_explore_collect(m_id);
    }
    // 3725 seconds become "1:02:05". Hours are not cut at a day, so 90000 seconds read "25:00:00".
    setLabel(m_pTimeTick, QZ_Format::fill("%d:%02d:%02d", static_cast<int>(remaining / 3600),
                                          static_cast<int>(remaining / 60 % 60), static_cast<int>(remaining % 60)));
}

// The waiting box goes up before the request. The reply reaches the listener set in the
// constructor, so none is added here.
void QZ_NodeFastCollect::cs_explore_collect(uint16_t encounterID) {
    message()->showMessage(" ", kWaitSeconds);
    CampaignWire::sendU16(CampaignIds::kCollectRequest, encounterID);
}

void QZ_NodeFastCollect::cs_explore_force_collect(uint16_t encounterID, uint8_t payType) {
    // Listening starts before sending so that the reply finds its handler; onForceCollectReply
    // ends it again.
    CampaignWire::listen(this, kForceCollectReply, callfuncND_selector(QZ_NodeFastCollect::onServerMsgRecv));
    // The encounter id has to precede the pay type in the body. The lambda holds references to the
    // parameters and is valid only until this method returns.
    sendRequestWith(kForceCollectRequest, [&](SerBuffer* b) {
        b->WriteUINT16(encounterID);
        b->WriteUINT8(payType);
    }, kForceCollectReply);
}

void QZ_NodeFastCollect::onUserType1Click(engine::Ref*, unsigned int) { pay(1); }
void QZ_NodeFastCollect::onUserType2Click(engine::Ref*, unsigned int) { pay(2); }
void QZ_NodeFastCollect::onUserType3Click(engine::Ref*, unsigned int) { pay(3); }

// Checks from the flags taken at opening and from the record, then sends. A lacking item is
// reported even before a missing record; for reputation and gold the record is checked first.
void QZ_NodeFastCollect::pay(uint8_t payType) {
    if (payType == kPayItem && !canPay(payType)) {
        message()->showMessage(text("10000278"));
        return;
    }
    if (!explorer()->getExplorerDataByID(m_id)) {
        message()->showMessage(text("10000729"));
        return;
    }
    if (!canPay(payType)) {
        message()->showMessage(text("10000278"));
        return;
    }
    message()->showMessage(text(m_type == kTypeCollect ? "10000735" : "10000736"), kWaitSeconds);
    cs_explore_force_collect(m_id, payType);
}

void QZ_NodeFastCollect::onGiveupClick(engine::Ref*, unsigned int) {
    message()->removeALLMessage();
    // The time may have run out with the button still on screen; without a record the click ends
    // silently.
    if (!explorer()->getExplorerInAllDataByID(m_id)) return;
    // Declining has no handler, so only confirming leads on to confirmGiveUp.
    message()->showMessage(text("10000644"), text(m_type == kTypeCollect ? "10000738" : "10000739"), text("30000583"),
                           text("30000584"), this, menu_selector(QZ_NodeFastCollect::confirmGiveUp), nullptr);
}

void QZ_NodeFastCollect::confirmGiveUp(engine::Ref*) {
    message()->showMessage(text("30000585"), kWaitSeconds);
    CampaignWire::listen(this, ExplorerIds::kGiveUpReply, callfuncND_selector(QZ_NodeFastCollect::onServerMsgRecv));
    CampaignWire::sendU16(ExplorerIds::kGiveUpRequest, m_id);
}

void QZ_NodeFastCollect::gameBack(engine::Ref*, unsigned int) { resetHub(); }

// Prefers the hub above this panel and falls back to the running one when the panel is not under a
// hub. The refresh may drop the panel, so callers should not touch members afterwards unless they
// hold a reference.
void QZ_NodeFastCollect::resetHub() {
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this);
    if (!hub) hub = QZ_LayerMainCampaign::runningHub();
    if (hub) hub->onResetWnd();
}

void QZ_NodeFastCollect::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::RetainScope keep(this);  // a reset hub may drop the panel
    // Closes the waiting box first; done after the handler, it would also wipe the result box the
    // handler shows.
    message()->removeALLMessage();
    if (number == kForceCollectReply) onForceCollectReply(buffer);
    else if (number == CampaignIds::kCollectReply) onCollectReply(buffer);
    else if (number == ExplorerIds::kGiveUpReply) onGiveUpReply(buffer);
}

// 10517: u16 encounter id (this panel's own id is used), u8 pay type, u8 result (1 collected).
void QZ_NodeFastCollect::onForceCollectReply(SerBuffer* buffer) {
    // Dropped before anything is read, so a short or failed reply leaves no listener behind and
    // the next attempt registers afresh.
    CampaignWire::unlisten(this, kForceCollectReply);
    ReplyReader r(buffer);
    uint16_t id = 0;
    uint8_t payType = 0, result = 0;
    if (!r.u16(id) || !r.u8(payType) || !r.u8(result)) return;
    static const char* const kFailures[] = {"10000631", "10000632", "10000278", "10000165", "10000633"};
    // Result 2 maps to index 0 and result 6 to index 4, so the bounds and the table have to change
    // together.
    if (result >= 2 && result <= 6) {
        box("10000162", kFailures[result - 2], "10000014");
        return;
    }
    // A result of 0 or above 6 ends here without a message.
    if (result != 1) return;
    QZ_ExplorerData* record = explorer()->getExplorerInAllDataByID(m_id);
    if (!record) return;
    // The collect items are taken by their template id: the bag holds them under their own uids.
    if (payType == kPayItem)
        ItemManager::getInstance()->removeItemByTypeID(record->getType() == kTypeCollect ? kItem4 : kItem5,
                                                       static_cast<uint32_t>(record->getCostType1()));
    else if (payType == kPayReputation)
        QZ_RoleData::getInstance()->setReputation(QZ_RoleData::getInstance()->getReputation() - record->getCostType2());
    // The costs are taken off before this call, which removes the record from the list. A payment
    // in gold changes no balance here.
    finishCollect(record, "10000737");
}

// 10515: u16 encounter id, u8 result (1 collected).
void QZ_NodeFastCollect::onCollectReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t id = 0;
    uint8_t result = 0;
    // The listener stays registered, unlike for the other two replies, and goes only with the
    // panel.
    if (!r.u16(id) || !r.u8(result)) return;
    static const char* const kFailures[] = {"10000631", "10000632", "30000342", "10000633"};
    // Four failures here: result 2 maps to index 0 and result 5 to index 3.
    if (result >= 2 && result <= 5) {
        box("10000270", kFailures[result - 2], "10000014");
        return;
    }
    if (result != 1) return;
    // Works with the id from the reply, not m_id, so the record finished is the one the server
    // names.
    if (QZ_ExplorerData* record = explorer()->getExplorerInAllDataByID(id)) finishCollect(record, "10000630");
}

// Shared ending of both ways to collect. For kTypeCollect it shows a short message from toastKey;
// for other types it ignores the key and prepares a reward popup.
void QZ_NodeFastCollect::finishCollect(QZ_ExplorerData* record, const char* toastKey) {
    // The list may hold the last reference, and removing the record below would then destroy it
    // while it is in use.
    engine::RetainScope keepRecord(record);
    bool toast = record->getType() == kTypeCollect;
    QZ_LayerRewardOne* popup = nullptr;
    if (toast) {
        message()->showMessage(QZ_Format::fillKey(toastKey, record->getCollectNum()).c_str());
    } else {
        popup = QZ_LayerRewardOne::create(record->getCollectType(), record->getCollectValue(),
                                          static_cast<uint32_t>(record->getCollectNum()));
        if (popup) popup->setShareType(kRewardShareType);
    }
    // Has to come before the hub is refreshed, or the hub would still find the collected
    // encounter.
    explorer()->getExplorerArray()->removeObject(record);
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this);
    if (!hub) hub = QZ_LayerMainCampaign::runningHub();
    if (!hub) return;
    // The popup has no parent until it is pushed, so it is held across the refresh.
    engine::RetainScope keepPopup(popup);
    hub->onResetWnd();
    // Pushed after the refresh, so the popup lands on the hub's new state and is not caught up in
    // the reset.
    if (popup) hub->pushLayer(popup, false);
}

// 10511: u8 result (1 given up).
void QZ_NodeFastCollect::onGiveUpReply(SerBuffer* buffer) {
    CampaignWire::unlisten(this, ExplorerIds::kGiveUpReply);
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        // The record goes first so that the refreshed hub no longer lists it. Results 2 and 3 only
        // show a box and leave record and panel as they are; other values do nothing.
        explorer()->removeExplorerByChapterId(m_id);
        resetHub();
    } else if (result == 2) {
        box("30000586", "30000588", "30000583");
    } else if (result == 3) {
        box("30000586", "30000587", "30000583");
    }
}
