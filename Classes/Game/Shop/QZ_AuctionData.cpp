#include "Game/Shop/QZ_AuctionData.h"

#include <iterator>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Shop/AuctionIds.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
using namespace AuctionMsg;
// u16 id, the smallest reward block, u64 start, u64 end, u32 price, u8 VIP level.
constexpr uint32_t kInfoEntryBytes = 2 + QZ_RewardData::kEmptyBlockBytes + 8 + 8 + 4 + 1;
// u16 id, u32 maximum, u32 increment.
constexpr uint32_t kAutoBidEntryBytes = 2 + 4 + 4;
// u16 id, u32 price, u16 empty name, u64 hammer time, u16 log count.
constexpr uint32_t kSyncEntryBytes = 2 + 4 + 2 + 8 + 2;
// u16 empty name, u32 bid.
constexpr uint32_t kLogEntryBytes = 2 + 4;

void showText(const char* key) {
    const std::string text = QZ_TextMgr::getText(key);
    // The two literal fallbacks are shown as they are.
    QZ_Message::sharedQZ_Message()->showMessage(text.empty() ? key : text.c_str());
}

// Result 1 to 8 picks its text, any other the last of the row.
template <size_t N>
const char* resultText(const char* const (&row)[N], uint8_t result) {
    return result >= 1 && result < N ? row[result - 1] : row[N - 1];
}
}  // namespace

QZ_AuctionData::QZ_AuctionData()
    : QZ_ManagerSingleton("QZ_AuctionData", {kStateReply, kInfoReply, kBidReply, kAutoBidReply, kAutoBidCancelReply,
                                             kSyncReply}) {
    m_NeedRoleLevel = kDefaultNeedRoleLevel;
}

void QZ_AuctionData::cs_auction_state() { sendEmptyRequest(kState, kStateReply); }

void QZ_AuctionData::cs_auction_info() { sendEmptyRequest(kInfo, kInfoReply); }

void QZ_AuctionData::cs_auction_bid(uint16_t id, uint32_t allPayNum) {
    engine::log("cs_auction_bid id=%d, allPayNum=%d", id, allPayNum);
    sendRequestWith(
        kBid,
        [&](SerBuffer* b) {
            b->WriteUINT16(id);
            b->WriteUINT32(allPayNum);
        },
        kBidReply);
}

void QZ_AuctionData::cs_auction_autoBid(uint16_t id, uint32_t add_bid, uint32_t max_bid) {
    engine::log("cs_auction_autoBid id=%d, add_bid=%d, max_bid=%d", id, add_bid, max_bid);
    sendRequestWith(
        kAutoBid,
        [&](SerBuffer* b) {
            b->WriteUINT16(id);
            b->WriteUINT32(add_bid);
            b->WriteUINT32(max_bid);
        },
        kAutoBidReply);
}

void QZ_AuctionData::cs_auction_autoBidCancel(uint16_t id) {
    engine::log("cs_auction_autoBidCancel id=%d", id);
    sendRequestWith(kAutoBidCancel, [&](SerBuffer* b) { b->WriteUINT16(id); }, kAutoBidCancelReply);
}

void QZ_AuctionData::cs_auction_syncInfo(const std::vector<uint16_t>& ids) {
    sendRequestWith(
        kSync,
        [&](SerBuffer* b) {
            b->WriteUINT16(static_cast<uint16_t>(ids.size()));
            SerBuffer::Writer w(*b);  // the list through one cursor
            for (uint16_t id : ids) w.WriteUINT16(id);
        },
        kSyncReply);
}

void QZ_AuctionData::cs_auction_syncAllInfo() {
    std::vector<uint16_t> ids;
    for (const auto& entry : m_baseInfo) ids.push_back(entry.first);
    cs_auction_syncInfo(ids);
}

const p_auction_info* QZ_AuctionData::getBaseInfo(uint16_t id) const {
    auto it = m_baseInfo.find(id);
    return it == m_baseInfo.end() ? nullptr : &it->second;
}

const p_auction_sync* QZ_AuctionData::getSyncInfo(uint16_t id) const {
    auto it = m_syncInfo.find(id);
    return it == m_syncInfo.end() ? nullptr : &it->second;
}

uint16_t QZ_AuctionData::getValidBiddingItem() const {
    const uint64_t now = SocketClient::getInstance()->getServerTime();
    for (const auto& entry : m_baseInfo)
        if (entry.second.start_time <= now && now <= entry.second.dead_time) return entry.first;
    return 0;
}

void QZ_AuctionData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kStateReply: sc_auction_state(r); break;
        case kInfoReply: sc_auction_info(r); break;
        case kBidReply: sc_auction_bid(r); break;
        case kAutoBidReply: sc_auction_autoBid(r); break;
        case kAutoBidCancelReply: sc_auction_autoBidCancel(r); break;
        case kSyncReply: sc_auction_syncInfo(r); break;
        default: break;
    }
}

// 16702: u8 state; not 0 asks for the information.
void QZ_AuctionData::sc_auction_state(ReplyReader& r) {
    if (!r.readSet<uint8_t>(this, &QZ_AuctionData::setState)) return;
    if (m_State != 0) cs_auction_info();
    engine::log("sc_auction_state m_nState=%d", m_State);
}

// 16704: u8 VIP level for automatic bidding, u16 needed role level, the automatic bid (u16 id,
// u32 maximum, u32 increment), u16 count, count x (u16 id, reward block, u64 start, u64 end,
// u32 starting price, u8 needed VIP level). Each item replaces the entry of its id; others stay.
void QZ_AuctionData::sc_auction_info(ReplyReader& r) {
    r.readSet<uint8_t>(this, &QZ_AuctionData::setAutoNeedVipLevel);
    r.readSet<uint16_t>(this, &QZ_AuctionData::setNeedRoleLevel);
    engine::log("sc_auction_info m_nAutoNeedVipLevel=%d, m_nNeedRoleLevel=%d", m_AutoNeedVipLevel, m_NeedRoleLevel);
    r.u16(m_autoBid.id);
    r.u32(m_autoBid.maxBid);
    r.u32(m_autoBid.addBid);
    engine::log("sc_auction_info roleAuction.id=%d, auto_max=%d, auto_add=%d", m_autoBid.id, m_autoBid.maxBid,
                m_autoBid.addBid);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (uint32_t i : r.entries(count, kInfoEntryBytes)) {
        (void)i;
        p_auction_info info;
        r.u16(info.id);
        QZ_RewardData* reward = new QZ_RewardData();
        reward->read(r);
        info.setReward(reward);
        reward->release();
        r.u64(info.start_time);
        r.u64(info.dead_time);
        r.u32(info.start_gold);
        if (!r.u8(info.need_vipLevel)) break;
        engine::log("add p_auction_info id=%d, pReward=%p, start_time=%lld, dead_time=%lld, start_gold=%d, "
                    "need_vipLevel=%d",
                    info.id, static_cast<void*>(info.getReward()), static_cast<long long>(info.start_time),
                    static_cast<long long>(info.dead_time), info.start_gold, info.need_vipLevel);
        m_baseInfo[info.id] = info;
    }
}

// 16709: u8 result.
void QZ_AuctionData::sc_auction_bid(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    engine::log("sc_auction_bid result=%d", result);
    showText(resultText(AuctionText::kBid, result));
}

// 16711: u8 result; on 1 u16 count, count x (u16 id, u32 maximum, u32 increment): each triple
// overwrites the automatic bid, the last one stays.
void QZ_AuctionData::sc_auction_autoBid(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    engine::log("sc_auction_autoBid result=%d", result);
    showText(resultText(AuctionText::kAutoBid, result));
    if (result != 1) return;
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (uint32_t i : r.entries(count, kAutoBidEntryBytes)) {
        (void)i;
        AutoBid bid;
        r.u16(bid.id);
        r.u32(bid.maxBid);
        if (!r.u32(bid.addBid)) break;
        m_autoBid = bid;
        engine::log("sc_auction_autoBid id=%d, auto_max=%d, auto_add=%d", bid.id, bid.maxBid, bid.addBid);
    }
}

// 16713: u8 result; 1 clears the automatic bid.
void QZ_AuctionData::sc_auction_autoBidCancel(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    engine::log("sc_auction_autoBidCancel result=%d", result);
    if (result == 1) m_autoBid = AutoBid();
    showText(result == 1 ? AuctionText::kCancelDone : AuctionText::kCancelFailed);
}

// 16715: u32 frozen gold, u32 the player's current bid, u16 count, count x (u16 id, u32 current
// price, string leading bidder, u64 hammer time, u16 log count, log count x (string name, u32
// bid)). Each record replaces the one of its id, known to the base information or not.
void QZ_AuctionData::sc_auction_syncInfo(ReplyReader& r) {
    r.readSet<uint32_t>(this, &QZ_AuctionData::setFreezeGold);
    r.readSet<uint32_t>(this, &QZ_AuctionData::setCurBidGold);
    engine::log("sc_auction_syncInfo m_nFreezeGold=%d, m_nCurBidGold=%d", m_FreezeGold, m_CurBidGold);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    for (auto items = r.entries(count, kSyncEntryBytes); items.next();) {
        p_auction_sync sync;
        r.u16(sync.id);
        r.u32(sync.cur_bid);
        r.str(sync.role_name);
        r.u64(sync.deal_time);
        uint16_t logs = 0;
        if (!r.u16(logs)) break;
        engine::log("-----sync info: id=%d, cur_bid=%d, role_name=%s, deal_time=%lld ------", sync.id, sync.cur_bid,
                    sync.role_name.c_str(), static_cast<long long>(sync.deal_time));
        for (uint32_t i : r.entries(logs, kLogEntryBytes)) {
            (void)i;
            p_auctionLog log;
            r.str(log.roleName);
            if (!r.u32(log.new_bid)) break;
            engine::log("add log: roleName=(%s), new_bid=%d", log.roleName.c_str(), log.new_bid);
            sync.logs.push_back(std::move(log));
        }
        if (r.failed()) break;
        m_syncInfo[sync.id] = std::move(sync);
    }
}
