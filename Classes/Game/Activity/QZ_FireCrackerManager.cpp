#include "Game/Activity/QZ_FireCrackerManager.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/FireCrackerIds.h"
#include "engine/Log.h"

namespace {
using namespace FireCrackerMsg;
// u8 rank, u16 empty name, u32 number, u16 has-reward 0.
constexpr uint32_t kRankEntryBytes = 1 + 2 + 4 + 2;

uint32_t now() { return SocketClient::getInstance()->getServerTime(); }

engine::Array* makeArray() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}
}  // namespace

QZ_FireCrackerManager::QZ_FireCrackerManager()
    : QZ_ManagerSingleton("QZ_FireCrackerManager", {kOpenReply, kInfoSync, kSetOffReply, kRankReply, kGetRewardReply}),
      m_discounts(makeArray()),
      m_ranks(makeArray()) {}

QZ_FireCrackerManager::~QZ_FireCrackerManager() {
    m_discounts->release();
    m_ranks->release();
}

void QZ_FireCrackerManager::cs_firecracker_open() { sendEmptyRequest(kOpen, kOpenReply); }
void QZ_FireCrackerManager::cs_firecracker_close() {
    engine::log("Send proto:%d", kClose);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kClose);
    request->setProto(0);
    client->sendRequest(request);
}
void QZ_FireCrackerManager::cs_firecracker_setoff(uint8_t kind) { sendByteRequest(kSetOff, kind, kSetOffReply); }
void QZ_FireCrackerManager::cs_firecracker_rank() { sendEmptyRequest(kRank, kRankReply); }
void QZ_FireCrackerManager::cs_firecracker_get_reward() { sendEmptyRequest(kGetReward, kGetRewardReply); }

bool QZ_FireCrackerManager::getIsOpen() const {
    const uint32_t t = now();
    return m_open && m_StartTime < t && t < m_CloseTime;
}

bool QZ_FireCrackerManager::getIsRewardTime() const {
    const uint32_t t = now();
    return m_RewardTime < t && t < m_CloseTime;
}

bool QZ_FireCrackerManager::getIsClose() const { return m_open && m_CloseTime < now(); }

int QZ_FireCrackerManager::getNowDiscount() const {
    for (int i = static_cast<int>(m_discounts->count()) - 1; i >= 0; --i)
        if (static_cast<p_discount*>(m_discounts->objectAtIndex(static_cast<unsigned>(i)))->number <=
            m_ServerSetoffNumber)
            return i;
    return -1;
}

p_discount* QZ_FireCrackerManager::getCurrentDiscount() const {
    const int i = getNowDiscount();
    return i < 0 ? nullptr : static_cast<p_discount*>(m_discounts->objectAtIndex(static_cast<unsigned>(i)));
}

p_discount* QZ_FireCrackerManager::getNextDiscount() const {
    if (m_discounts->empty()) return nullptr;
    const unsigned next = static_cast<unsigned>(getNowDiscount() + 1);
    return static_cast<p_discount*>(next < m_discounts->count() ? m_discounts->objectAtIndex(next)
                                                                 : m_discounts->lastObject());
}

bool QZ_FireCrackerManager::getDiscountList(engine::Array* out) const {
    if (m_discounts->empty()) return false;
    if (out) out->addObjectsFromArray(m_discounts);
    return true;
}

p_firecracker_rank* QZ_FireCrackerManager::getRankArrayItem(unsigned index) const {
    return index < m_ranks->count() ? static_cast<p_firecracker_rank*>(m_ranks->objectAtIndex(index)) : nullptr;
}

void QZ_FireCrackerManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kOpenReply: sc_firecracker_open(r); break;
        case kInfoSync: sc_firecracker_info_sync(r); break;
        case kSetOffReply: sc_firecracker_setoff(r); break;
        case kRankReply: sc_firecracker_rank(r); break;
        case kGetRewardReply: sc_firecracker_get_reward(r); break;
        default: break;
    }
}

// 13102: u8 open; when not 0: string name, string description, string icon, u32 start, u32 reward
// time, u32 close, u32 server count, u8 marked price, u8 current price, u32 own count, u8 rank,
// u8 could get reward, u32 return gold, u16 n, n tiers (u32 number, u8 discount). 0 only clears
// the open flag; otherwise the tiers are emptied and refilled.
void QZ_FireCrackerManager::sc_firecracker_open(ReplyReader& r) {
    uint8_t open = 0;
    if (!r.u8(open)) return;
    m_open = open != 0;
    if (!m_open) return;
    r.str(m_ActivityName);
    r.str(m_ActivityDescription);
    r.str(m_ActivityIcon);
    r.u32(m_StartTime);
    r.u32(m_RewardTime);
    r.u32(m_CloseTime);
    r.u32(m_ServerSetoffNumber);
    r.u8(m_MarkedPrice);
    r.u8(m_CurrentTradedPrice);
    r.u32(m_SetOffNumber);
    r.u8(m_Rank);
    r.flag(m_CouldGetReward);
    r.u32(m_ReturnGold);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    m_discounts->removeAllObjects();
    p_discount::readList(r, n, m_discounts);
}

// 13104 (push): u32 server count, u8 current price.
void QZ_FireCrackerManager::sc_firecracker_info_sync(ReplyReader& r) {
    r.u32(m_ServerSetoffNumber);
    r.u8(m_CurrentTradedPrice);
}

// 13107: u8 result; when 1: u32 own count, u16 return gold (the whole value), u8 could get
// reward; then the rewards, which the screen reads.
void QZ_FireCrackerManager::sc_firecracker_setoff(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) return;
    r.u32(m_SetOffNumber);
    r.readAs<uint16_t>(m_ReturnGold);
    r.flag(m_CouldGetReward);
}

// 13109: u16 n, n rows (u8 rank, string name, u32 number, u16 has-reward, a reward block only
// when has-reward is not 0). The rank list is emptied and refilled.
void QZ_FireCrackerManager::sc_firecracker_rank(ReplyReader& r) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    m_ranks->removeAllObjects();
    for (uint32_t i : r.entries(n, kRankEntryBytes)) {
        (void)i;
        p_firecracker_rank* row = new p_firecracker_rank();
        row->autorelease();
        uint16_t hasReward = 0;
        r.u8(row->rank);
        r.str(row->name);
        r.u32(row->number);
        if (!r.u16(hasReward)) break;
        if (hasReward != 0) {
            QZ_RewardData* reward = new QZ_RewardData();
            reward->read(r);
            row->setReward(reward);
            reward->release();
            if (r.failed()) break;
        }
        m_ranks->addObject(row);
    }
}

// 13112: u8 result; the rest (u16 has-reward, a block) is the screen's. got = result 1; a set
// could-get becomes !got.
void QZ_FireCrackerManager::sc_firecracker_get_reward(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    m_HasGotReward = result == 1;
    if (m_CouldGetReward) m_CouldGetReward = !m_HasGotReward;
}
