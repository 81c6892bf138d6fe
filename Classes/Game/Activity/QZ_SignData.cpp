#include "Game/Activity/QZ_SignData.h"

#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace {

constexpr uint32_t kDayBytes = 2 + QZ_RewardData::kEmptyBlockBytes;
constexpr uint32_t kLuxuryDayBytes = 5 + QZ_RewardData::kEmptyBlockBytes;
constexpr uint32_t kTierBytes = 4 + QZ_RewardData::kEmptyBlockBytes;

QZ_Message* prompts() { return QZ_Message::sharedQZ_Message(); }
void showText(const char* key) { prompts()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// Reads one reward block into values (a new value per non-zero amount, item and general);
// false when the reply was cut inside it.
bool readBlock(ReplyReader& r, engine::Array* values) {
    QZ_RewardData block;
    block.read(r);
    if (r.failed()) return false;
    block.convert2TemplateValueArray(values);
    return true;
}

}  // namespace

QZ_SignData::QZ_SignData()
    : QZ_ManagerSingleton("QZ_SignData",
                          {kAllRewardReply, kInfoReply, kRepairReply, kSignReply, kLuxuryReply, kLuxuryAddReply}),
      m_rewards(engine::Array::createRetained()),
      m_signed(engine::Array::createRetained()),
      m_unsigned(engine::Array::createRetained()),
      m_luxury(engine::Array::createRetained()),
      m_tiers(engine::Array::createRetained()) {}

QZ_SignData::~QZ_SignData() {
    m_rewards->release();
    m_signed->release();
    m_unsigned->release();
    m_luxury->release();
    m_tiers->release();
}

// The table and the state are asked by the loading and the main layer, unseen: no mask.
void QZ_SignData::cs_sign_all_reward() { sendEmptyRequest(kAllRewardRequest); }

void QZ_SignData::cs_sign_info() {
    m_IsRecvInfo = false;
    sendEmptyRequest(kInfoRequest);
}

void QZ_SignData::showWait() {
    prompts()->showMessage("", kWait);
    m_waiting = true;
}

void QZ_SignData::cs_sign_repair(uint8_t all) {
    showWait();
    sendByteRequest(kRepairRequest, all);
}

void QZ_SignData::cs_sign_sign() {
    showWait();
    sendEmptyRequest(kSignRequest);
}

void QZ_SignData::cs_sign_sign_luxury() {
    showWait();
    sendEmptyRequest(kLuxuryRequest);
}

void QZ_SignData::cs_sign_sign_luxuryAdd(uint32_t num) {
    showWait();
    sendRequestWith(kLuxuryAddRequest, [num](SerBuffer* b) { b->WriteUINT32(num); });
}

// Only a mask this store showed is taken away: a reply to an unseen ask leaves the player's
// prompts open.
void QZ_SignData::onReply(uint16_t number, SerBuffer* buffer) {
    if (m_waiting) {
        prompts()->removeALLMessage();
        m_waiting = false;
    }
    ReplyReader r(buffer);
    switch (number) {
        case kAllRewardReply: sc_sign_all_reward(r); break;
        case kInfoReply: sc_sign_info(r); break;
        case kRepairReply: sc_sign_repair(r); break;
        case kSignReply: sc_sign_sign(r); break;
        case kLuxuryReply: sc_sign_sign_luxury(r); break;
        case kLuxuryAddReply: sc_sign_sign_luxuryAdd(r); break;
        default: break;
    }
}

// 15602: u32 month, u32 repair price, u16 days, days x (u8 day, u8 double-VIP level, reward
// block); u16 luxury days x (u32 day, u8 double-VIP level, reward block); then the tiers. A day's
// block should hold exactly one reward: with none the day keeps a zeroed value, with several the
// first counts. The day count kept is the number of whole records read, so every lookup by
// position stays inside the list even when the reply promised more.
void QZ_SignData::sc_sign_all_reward(ReplyReader& r) {
    m_rewards->removeAllObjects();
    m_luxury->removeAllObjects();
    r.readSet<uint32_t>(this, &QZ_SignData::setCurrentMonth);
    r.readSet<uint32_t>(this, &QZ_SignData::setRepairOnceCost);
    uint16_t days = 0;
    r.u16(days);
    if (days < 1) {
        engine::log("Log reward fail");
    } else {
        engine::Array* values = engine::Array::create();
        for (uint32_t i : r.entries(days, kDayBytes)) {
            (void)i;
            uint8_t day = 0, doubleVip = 0;
            r.u8(day);
            r.u8(doubleVip);
            values->removeAllObjects();
            if (!readBlock(r, values)) break;
            SignRewardInfo* info = SignRewardInfo::create();
            info->setRewardDay(day);
            info->setDoubleVip(doubleVip);
            if (values->count()) {
                auto* first = static_cast<RewardTempleteValue*>(values->objectAtIndex(0));
                info->getRewardValue()->setType(first->getType())->setValueID(first->getValueID())->setNumber(
                    first->getNumber());
            }
            m_rewards->addObject(info);
        }
    }
    m_AllDaysNum = static_cast<int32_t>(m_rewards->count());

    uint16_t luxuryDays = 0;
    if (!r.u16(luxuryDays)) return;
    for (uint32_t i : r.entries(luxuryDays, kLuxuryDayBytes)) {
        (void)i;
        uint32_t day = 0;
        uint8_t doubleVip = 0;
        r.u32(day);
        r.u8(doubleVip);
        LuxurySignRewardInfo* info = LuxurySignRewardInfo::create();
        if (!readBlock(r, info->getoneDayLuxurySignRewardArray())) break;
        info->setRewardDay(static_cast<int32_t>(day));
        info->setDoubleVip(doubleVip);
        m_luxury->addObject(info);
    }
    m_LuxuryDaysNum = static_cast<int32_t>(m_luxury->count());
    if (r.failed()) return;
    readTiers(r);
}

void QZ_SignData::readTiers(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_tiers->removeAllObjects();
    engine::log("length = %d\n", count);
    for (uint32_t i : r.entries(count, kTierBytes)) {
        (void)i;
        uint32_t num = 0;
        r.u32(num);
        LuxuryAddSignRewardInfo* tier = LuxuryAddSignRewardInfo::create();
        if (!readBlock(r, tier->getRewardArray())) break;
        tier->setNum(num);
        m_tiers->addObject(tier);
    }
}

// 15605: the received flag; u8 result (0 open, 1 "60000049" and nothing more, 2 closed, other
// the open flag as it was); u8 today, the signed days, u32 luxury count, u8 recharged today, u8
// luxury taken today, u32 highest claimed tier; then today's flag and the missed days.
void QZ_SignData::sc_sign_info(ReplyReader& r) {
    m_IsRecvInfo = true;
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        showText("60000049");
        return;
    }
    if (result == 0) m_IsOpen = true;
    else if (result == 2) m_IsOpen = false;
    r.readSet<uint8_t>(this, &QZ_SignData::setCurrentDay);
    readDayList(r);
    r.readSet<uint32_t>(this, &QZ_SignData::setSignListLuxury);
    r.flag(m_IsTodayRecharge);
    r.flag(m_IsLuxuryDraw);
    r.readSet<uint32_t>(this, &QZ_SignData::setLuxAddDrawDays);
    checkTodayIsSign();
    checkUnsignedDays();
}

bool QZ_SignData::readDayList(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return false;
    m_signed->removeAllObjects();
    if (count == 0) engine::log("no signed!");
    for (uint32_t i : r.entries(count, 1)) {
        (void)i;
        uint8_t day = 0;
        if (r.u8(day)) m_signed->addObject(SignedInfo::create(day));
    }
    return true;
}

void QZ_SignData::readSignedDays(ReplyReader& r) {
    if (!readDayList(r)) return;
    checkTodayIsSign();
    checkUnsignedDays();
}

// 15609: u8 result (1 "60000070"; any other is a success), then the signed days.
void QZ_SignData::sc_sign_sign(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        showText("60000070");
        return;
    }
    readSignedDays(r);
}

// 15607: u8 result (1 "60000068", 2 "60000069"; any other a success), then the signed days.
void QZ_SignData::sc_sign_repair(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1 || result == 2) {
        showText(result == 1 ? "60000068" : "60000069");
        return;
    }
    readSignedDays(r);
}

// 15611: u8 result (1 "60000070", 2 "60000083"; any other a success: one more luxury sign-in,
// today's taken).
void QZ_SignData::sc_sign_sign_luxury(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1 || result == 2) {
        showText(result == 1 ? "60000070" : "60000083");
        return;
    }
    ++m_SignListLuxury;
    m_IsLuxuryDraw = true;
}

// 15615: u8 result; 0: u32 highest claimed tier and the tiers anew; else a fixed text.
void QZ_SignData::sc_sign_sign_luxuryAdd(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 0) {
        const char* text = result == 1   ? "不满足累计豪华签到条件"
                           : result == 2 ? "没有这档累计豪华签奖励"
                                         : "已经领取过这档累计豪华签奖励";
        prompts()->showMessage(text);
        return;
    }
    if (!r.readSet<uint32_t>(this, &QZ_SignData::setLuxAddDrawDays)) return;
    readTiers(r);
}

SignRewardInfo* QZ_SignData::getRewardInfoByDate(int day) const {
    unsigned n = std::min<unsigned>(m_rewards->count(), m_AllDaysNum > 0 ? static_cast<unsigned>(m_AllDaysNum) : 0);
    for (unsigned i = 0; i < n; ++i) {
        auto* info = static_cast<SignRewardInfo*>(m_rewards->objectAtIndex(i));
        if (info->getRewardDay() == day) return info;
    }
    engine::log("can not find");
    return nullptr;
}

bool QZ_SignData::getIsSignedByDate(int day) const {
    for (engine::Ref* ref : *m_signed)
        if (static_cast<int64_t>(static_cast<SignedInfo*>(ref)->getSignedDate()) == day) return true;
    return false;
}

bool QZ_SignData::checkHaveLuxuryAddSign() const {
    for (engine::Ref* ref : *m_tiers) {
        uint32_t num = static_cast<LuxuryAddSignRewardInfo*>(ref)->getNum();
        if (m_SignListLuxury >= num && m_LuxAddDrawDays < num) return true;
    }
    return false;
}

void QZ_SignData::checkTodayIsSign() {
    m_IsTodaySign = getIsSignedByDate(m_CurrentDay);
}

// The days before today that are not signed, by position in the day list (only as far as it goes).
void QZ_SignData::checkUnsignedDays() {
    m_unsigned->removeAllObjects();
    int before = m_CurrentDay - 1;
    unsigned n = before > 0 ? std::min<unsigned>(static_cast<unsigned>(before), m_rewards->count()) : 0;
    for (unsigned i = 0; i < n; ++i) {
        int day = static_cast<SignRewardInfo*>(m_rewards->objectAtIndex(i))->getRewardDay();
        if (!getIsSignedByDate(day)) m_unsigned->addObject(SignedInfo::create(static_cast<uint32_t>(day)));
    }
    m_UnSignedDaysNum = static_cast<int32_t>(m_unsigned->count());
}
