/*
 * Holds the current online-time offer. An info reply turns the seconds left into a due time on the
 * server clock, getRemaining measures against that clock, and a draw request sends back the key
 * stored with the offer.
 */
#include "Game/Activity/QZ_OnlineRewardData.h"

#include <algorithm>
#include <cstdint>

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

QZ_OnlineRewardData::QZ_OnlineRewardData() : QZ_ManagerSingleton("QZ_OnlineRewardData", {kInfoReply, kDrawReply}) {}

void QZ_OnlineRewardData::cs_onlineRwd_info() { sendEmptyRequest(kInfoRequest); }

void QZ_OnlineRewardData::cs_onlineRwd_draw() {
    uint16_t key = m_key;
    sendRequestWith(kDrawRequest, [key](SerBuffer* b) { b->WriteUINT16(key); });
}

// Zero or negative once the offer is due: due 1000 at server time 1030 gives -30.
int64_t QZ_OnlineRewardData::getRemaining() const {
    return static_cast<int64_t>(m_TimeLeft) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
}

void QZ_OnlineRewardData::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    if (number != kInfoReply) return;
    sc_onlineRwd_info(buffer);
    // Posted after the first info reply whatever its flag, so a listener has to check HasReward.
    if (m_firstOffer) {
        m_firstOffer = false;
        engine::NotificationCenter::getInstance()->postNotification(kFirstOfferNotification);
    }
}

// 14102: u8 flag; 1: u32 seconds until claimable, u16 key, reward block. Any other flag only
// clears the offer flag (the last due time and rewards stay).
void QZ_OnlineRewardData::sc_onlineRwd_info(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t flag = 0;
    r.u8(flag);
    if (flag != 1) {
        m_HasReward = false;
        return;
    }
    m_HasReward = true;
    uint32_t seconds = 0;
    if (r.u32(seconds)) {
        // Added in 64 bits because the sum may pass the signed 32-bit range; a later due time is
        // capped at INT32_MAX instead of turning negative.
        int64_t due = static_cast<int64_t>(SocketClient::getInstance()->getServerTime()) + seconds;
        m_TimeLeft = static_cast<int32_t>(std::min<int64_t>(due, INT32_MAX));
    }
    r.u16(m_key);
    if (r.ok()) m_reward.reset(r);
}
