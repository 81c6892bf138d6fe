#include "Game/Activity/QZ_GiftMoneyManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"

namespace {
constexpr uint16_t kInfo = 11951;
constexpr uint16_t kInfoReply = 11952;
constexpr uint16_t kGetReward = 11955;
constexpr uint16_t kGetRewardReply = 11956;
constexpr const char* kClaimFailed = "10000834";
constexpr int kEntryGroup = 6;
constexpr int kEntryScreen = 6;
}  // namespace

QZ_GiftMoneyManager::QZ_GiftMoneyManager()
    : QZ_ManagerSingleton("QZ_GiftMoneyManager", {kInfoReply, kGetRewardReply}), m_rebates(engine::Array::create()) {
    m_rebates->retain();
}

QZ_GiftMoneyManager::~QZ_GiftMoneyManager() { m_rebates->release(); }

void QZ_GiftMoneyManager::cs_activity_rebate_info() { sendEmptyRequest(kInfo, kInfoReply); }

void QZ_GiftMoneyManager::cs_activity_rebate_get_reward(uint8_t id) {
    m_NowRewardID = id;
    sendByteRequest(kGetReward, id, kGetRewardReply);
}

int64_t QZ_GiftMoneyManager::getTimeLeft() const {
    return int64_t(m_closeTime) - int64_t(SocketClient::getInstance()->getServerTime());
}

QZ_DataRebateItem* QZ_GiftMoneyManager::getRebateItemByActivityID(uint8_t id) const {
    for (engine::Ref* r : *m_rebates) {
        auto* item = static_cast<QZ_DataRebateItem*>(r);
        if (item->getRebateID() == id) return item;
    }
    return nullptr;
}

void QZ_GiftMoneyManager::exitActivity() {
    m_Status = 0;
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kEntryGroup, kEntryScreen, false);
}

void QZ_GiftMoneyManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    if (number == kInfoReply) sc_activity_rebate_info(r);
    else if (number == kGetRewardReply) sc_activity_rebate_get_reward(r);
}

// 11952: u8 status, string name, string description, string icon, u32 start, u32 close, u16 n,
// n items (u8 id, string name, u8 status, u32 start, u32 close, u32 reward time, u16 m, m lines of
// u8 type, u8 ratio, u32 amount). The list is replaced once its count is read.
void QZ_GiftMoneyManager::sc_activity_rebate_info(ReplyReader& r) {
    r.u8(m_Status);
    r.str(m_activityName);
    r.str(m_describe);
    r.str(m_activityIcon);
    r.u32(m_startTime);
    r.u32(m_closeTime);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    m_rebates->removeAllObjects();
    for (uint32_t i : r.entries(n, QZ_DataRebateItem::kMinWireBytes)) {
        (void)i;
        QZ_DataRebateItem* item = QZ_DataRebateItem::create(r);
        if (!item) break;
        m_rebates->addObject(item);
    }
}

// 11956: u8 result; on 1 the rewards follow (u16 n, n x u32 coin, gold, reputation), which the row
// reads. 1 marks the first item of the claim's id as claimed.
void QZ_GiftMoneyManager::sc_activity_rebate_get_reward(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        if (QZ_DataRebateItem* item = getRebateItemByActivityID(m_NowRewardID))
            item->setStatus(QZ_DataRebateItem::kClaimed);
    } else {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kClaimFailed).c_str());
    }
}
