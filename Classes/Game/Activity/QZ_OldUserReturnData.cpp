#include "Game/Activity/QZ_OldUserReturnData.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Activity/OldUserReturnIds.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

namespace {
using namespace OldUserReturnMsg;
constexpr uint8_t kReturned = 1;
// u8 id and the smallest reward block (five u32 amounts, two u16 counts).
constexpr uint32_t kRewardEntryBytes = 1 + 5 * 4 + 2 + 2;
}  // namespace

QZ_OldUserReturnData::QZ_OldUserReturnData()
    : QZ_ManagerSingleton("QZ_OldUserReturnData", {kInfoReply, kGetRewardReply, kInfoUpdate, kZeroClock}) {}

void QZ_OldUserReturnData::cs_iback_info() { sendEmptyRequest(kInfo, kInfoReply); }

void QZ_OldUserReturnData::cs_iback_get_reward(uint8_t rewardID) { sendByteRequest(kGetReward, rewardID, kGetRewardReply); }

bool QZ_OldUserReturnData::IsOpen() const {
    return m_EndTime >= 1 && int64_t(SocketClient::getInstance()->getServerTime()) < m_EndTime;
}

bool QZ_OldUserReturnData::IsCanGetMore() const { return int64_t(m_received.size()) < m_BackDayCnt; }

const QZ_OldUserReturnRewardData* QZ_OldUserReturnData::GetRewardData(uint8_t rewardID) const {
    for (const QZ_OldUserReturnRewardData& entry : m_rewards)
        if (entry.rewardID == rewardID) return &entry;
    return nullptr;
}

void QZ_OldUserReturnData::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d", number);
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply:
            sc_iback_info(r);
            if (m_firstInfo) {
                m_firstInfo = false;
                engine::NotificationCenter::getInstance()->postNotification(kInfoNotification);
            }
            break;
        case kGetRewardReply: r.get<uint8_t>(); break;  // the returning-player screen reads the result
        case kInfoUpdate:
            sc_iback_info_update(r);
            QZ_ShopManager::getInstance()->cs_box_shop_info();
            break;
        case kZeroClock:
            sc_iback_zero_clock_update(r);
            cs_iback_info();
            break;
        default: break;
    }
}

// 14002: u8 returned flag (1 returned; otherwise only the flag is cleared); then u8 back VIP level,
// u32 stop time, u32 end time, u8 dungeon multiplier, u8 general discount, u8 back-day count,
// u32 pay amount, u16 n rewards (u8 id, reward block), u16 m taken (u8 id). Each list replaces the
// one held once its count is read.
void QZ_OldUserReturnData::sc_iback_info(ReplyReader& r) {
    uint8_t flag = 0;
    if (!r.u8(flag)) return;
    if (flag != kReturned) {
        m_IsIback = 0;
        return;
    }
    m_IsIback = 1;
    r.readSet<uint8_t>(this, &QZ_OldUserReturnData::setBackVipLevel);
    r.readSet<uint32_t>(this, &QZ_OldUserReturnData::setStopTime);
    r.readSet<uint32_t>(this, &QZ_OldUserReturnData::setEndTime);
    r.readSet<uint8_t>(this, &QZ_OldUserReturnData::setDungeonMulti);
    r.readSet<uint8_t>(this, &QZ_OldUserReturnData::setGerCutoff);
    r.readSet<uint8_t>(this, &QZ_OldUserReturnData::setBackDayCnt);
    r.readSet<uint32_t>(this, &QZ_OldUserReturnData::setPayAmount);
    uint16_t count = 0;
    if (r.u16(count)) {
        std::vector<QZ_OldUserReturnRewardData> rewards;
        for (uint32_t i : r.entries(count, kRewardEntryBytes, kMaxRewards)) {
            (void)i;
            QZ_OldUserReturnRewardData entry;
            if (!r.u8(entry.rewardID)) break;
            entry.reward.read(r);
            if (r.failed()) break;
            rewards.push_back(entry);
        }
        m_rewards.swap(rewards);
    }
    if (r.u16(count)) {
        std::vector<uint8_t> received;
        for (uint32_t i : r.entries(count, 1, kMaxReceived)) {
            (void)i;
            uint8_t id = 0;
            if (!r.u8(id)) break;
            received.push_back(id);
        }
        m_received.swap(received);
    }
}

// 14006: u8 back VIP level, u32 pay amount.
void QZ_OldUserReturnData::sc_iback_info_update(ReplyReader& r) {
    r.readSet<uint8_t>(this, &QZ_OldUserReturnData::setBackVipLevel);
    r.readSet<uint32_t>(this, &QZ_OldUserReturnData::setPayAmount);
}

// 14007: u8 returned flag, u8 back-day count.
void QZ_OldUserReturnData::sc_iback_zero_clock_update(ReplyReader& r) {
    uint8_t flag = 0;
    if (r.u8(flag)) m_IsIback = flag == kReturned ? 1 : 0;
    r.readSet<uint8_t>(this, &QZ_OldUserReturnData::setBackDayCnt);
}
