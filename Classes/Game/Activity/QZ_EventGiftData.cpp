#include "Game/Activity/QZ_EventGiftData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace {
constexpr uint8_t kOpen = 1;
constexpr uint8_t kSuccess = 1;
// u32 role id, u8 male, u8 level, u8 title, u16 empty name, u64 power, u32 offline, u16 empty
// guild, u8 sent.
constexpr uint32_t kFriendBytes = 4 + 1 + 1 + 1 + 2 + 8 + 4 + 2 + 1;
// u32 role id, u16 empty name, u8 title, u8 male.
constexpr uint32_t kLogBytes = 4 + 2 + 1 + 1;

template <class T>
T* byRoleId(const std::vector<std::unique_ptr<T>>& list, uint32_t roleId) {
    for (const auto& r : list)
        if (r->roleId == roleId) return r.get();
    return nullptr;
}

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
void endWait() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }

// u16 n, n amounts: stage i gets the i-th; an index already held keeps its amount.
void readStages(ReplyReader& r, p_configInfo& config) {
    uint16_t n = 0;
    if (!r.u16(n)) return;
    for (uint32_t i : r.entries(n, 4)) {
        uint32_t amount = 0;
        if (!r.u32(amount)) break;
        config.stages.emplace(i, amount);
    }
}
}  // namespace

QZ_EventGiftData::QZ_EventGiftData()
    : QZ_ManagerSingleton("QZ_EventGiftData", {16502, 16504, 16506, 16509, 16511, 16514, 16516, 16518, 16520}) {}

QZ_EventGiftData::~QZ_EventGiftData() {
    if (m_stageRewardArray) m_stageRewardArray->release();
}

void QZ_EventGiftData::cs_redPacket_state() { sendEmptyRequest(16501); }
void QZ_EventGiftData::cs_redPacket_info() { sendEmptyRequest(16503); }
void QZ_EventGiftData::cs_redPacket_sendInfo() { sendEmptyRequest(16505); }
void QZ_EventGiftData::cs_redPacket_sendLog() { sendEmptyRequest(16510); }
void QZ_EventGiftData::cs_redPacket_openLog() { sendEmptyRequest(16513); }
void QZ_EventGiftData::cs_redPacket_openPacket() { sendEmptyRequest(16515); }
void QZ_EventGiftData::cs_redPacket_config() { sendEmptyRequest(16517); }

void QZ_EventGiftData::cs_redPacket_send(uint32_t roleId) {
    m_lastSendRoleId = roleId;
    sendRequestWith(16508, [roleId](SerBuffer* b) { b->WriteUINT32(roleId); });
}

p_gift_friend* QZ_EventGiftData::getFriendByRoldId(uint32_t roleId) const { return byRoleId(m_friendList, roleId); }

p_gift_sendInfo* QZ_EventGiftData::getSendInfoByRoldId(uint32_t roleId) const {
    return byRoleId(m_sendInfoList, roleId);
}

p_gift_sendInfo* QZ_EventGiftData::getGettingRecordByRoldId(uint32_t roleId) const {
    return byRoleId(m_gettingRecordList, roleId);
}

void QZ_EventGiftData::refreshFriendList() {
    if (m_friendList.empty()) return;
    std::vector<std::unique_ptr<p_gift_friend>> sent, offline, stay;
    for (size_t i = m_friendList.size(); i-- > 0;) {
        std::unique_ptr<p_gift_friend>& f = m_friendList[i];
        if (f->isSent) sent.push_back(std::move(f));
        else if (f->offlineTime) offline.push_back(std::move(f));
    }
    for (auto& f : m_friendList)
        if (f) stay.push_back(std::move(f));
    for (auto& f : offline) stay.push_back(std::move(f));
    for (auto& f : sent) stay.push_back(std::move(f));
    m_friendList.swap(stay);
}

void QZ_EventGiftData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case 16502: sc_redPacket_state(r); break;
        case 16504: sc_redPacket_info(r); break;
        case 16506: sc_redPacket_sendInfo(r); break;
        case 16509: sc_redPacket_send(r); break;
        case 16511:
            sc_redPacket_log(r, m_sendTimesTotal, m_sendInfoList);
            delegateRegister.dispach(kGiftSendLog, nullptr);
            break;
        case 16514:
            sc_redPacket_log(r, m_getTimesTotal, m_gettingRecordList);
            delegateRegister.dispach(kGiftOpenLog, nullptr);
            break;
        case 16516: sc_redPacket_openPacket(r, buffer); break;
        case 16518: sc_redPacket_config(r); break;
        case 16520:
            // u16 unopened packets.
            r.u16(m_unopenGiftTimes);
            delegateRegister.dispach(kGiftUnopenedUpdate, nullptr);
            break;
        default: break;
    }
}

// 16502: u8 state; 1 asks for the config, then the info.
void QZ_EventGiftData::sc_redPacket_state(ReplyReader& r) {
    if (!r.i8(m_giftState) || m_giftState != kOpen) return;
    cs_redPacket_config();
    cs_redPacket_info();
}

// 16504: u32 end time, u8 spending currency, u32 spent today, u32 recharged today, u16 sends left,
// u16 unopened, u16 received today, u16 daily maximum, u32 recharge to the next packet, u32
// spending to the next packet, string name, string icon.
void QZ_EventGiftData::sc_redPacket_info(ReplyReader& r) {
    r.u32(m_giftTime);
    r.i8(m_costStype);
    r.u32(m_todayCostGold);
    r.u32(m_todayChargeGold);
    r.u16(m_sendTimesLeft);
    r.u16(m_unopenGiftTimes);
    r.u16(m_getTimesToday);
    r.u16(m_getMax);
    r.u32(m_giftOnNextCharge);
    r.u32(m_giftOnNextCost);
    r.str(m_activityName);
    r.str(m_showIcon);
}

// 16506: u16 n, n friends (u32 role id, u8 male, u8 level, u8 title, string name, u64 power, u32
// offline time, string guild, u8 sent). The list is emptied first.
void QZ_EventGiftData::sc_redPacket_sendInfo(ReplyReader& r) {
    m_friendList.clear();
    uint16_t n = 0;
    r.u16(n);
    endWait();
    for (uint32_t i : r.entries(n, kFriendBytes)) {
        (void)i;
        auto f = std::make_unique<p_gift_friend>();
        r.u32(f->roleId);
        r.u8(f->isMale);
        r.u8(f->level);
        r.u8(f->titleId);
        r.str(f->name);
        r.u64(f->fightPower);
        r.u32(f->offlineTime);
        r.str(f->guildName);
        if (!r.u8(f->isSent)) break;
        m_friendList.push_back(std::move(f));
    }
    refreshFriendList();
    delegateRegister.dispach(kGiftFriendList, nullptr);
}

// 16509: u8 result. 1: the friend sent to is marked and logged, the list reordered, the counters
// moved (sends left stop at 0).
void QZ_EventGiftData::sc_redPacket_send(ReplyReader& r) {
    endWait();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case kSuccess: {
            if (p_gift_friend* f = getFriendByRoldId(m_lastSendRoleId)) {
                f->isSent = 1;
                auto row = std::make_unique<p_gift_sendInfo>();
                row->roleId = f->roleId;
                row->name = f->name;
                row->titleId = f->titleId;
                row->isMale = f->isMale;
                m_sendInfoList.push_back(std::move(row));
            }
            refreshFriendList();
            if (m_sendTimesLeft > 0) --m_sendTimesLeft;
            ++m_sendTimesTotal;
            delegateRegister.dispach(kGiftSent, nullptr);
            toast("80000189");
            break;
        }
        case 2: toast("80000190"); break;
        case 3: toast("80000193"); break;
        case 4: toast("80000191"); break;
        case 5: toast("80000192"); break;
        default: toast("80000194"); break;
    }
}

// 16511 / 16514: u16 total, u16 n, n rows (u32 role id, string name, u8 title, u8 male). The log
// is emptied first.
void QZ_EventGiftData::sc_redPacket_log(ReplyReader& r, uint16_t& total,
                                        std::vector<std::unique_ptr<p_gift_sendInfo>>& list) {
    list.clear();
    r.u16(total);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    for (uint32_t i : r.entries(n, kLogBytes)) {
        (void)i;
        auto row = std::make_unique<p_gift_sendInfo>();
        r.u32(row->roleId);
        r.str(row->name);
        r.u8(row->titleId);
        if (!r.u8(row->isMale)) break;
        list.push_back(std::move(row));
    }
}

// 16516: u8 result; 1: the reward body follows (p_gift_rewardInfo), which the listener of
// kGiftOpened reads from the buffer's position. Unopened packets stop at 0.
void QZ_EventGiftData::sc_redPacket_openPacket(ReplyReader& r, SerBuffer*) {
    uint8_t result = 0;
    const bool read = r.u8(result);
    endWait();
    if (!read) return;
    if (result == kSuccess) {
        if (m_unopenGiftTimes > 0) --m_unopenGiftTimes;
        ++m_getTimesTotal;
        delegateRegister.dispach(kGiftOpened, &r.buffer());
    } else {
        toast(result == 2 ? "80000188" : "80000194");
    }
}

// 16518: u8 needed level, u8 needed VIP level, u16 n spending stages (u32 each), u16 n recharge
// stages (u32 each), u16 sends for the extra reward, the extra reward as a reward block.
void QZ_EventGiftData::sc_redPacket_config(ReplyReader& r) {
    r.i8(m_needLevel);
    r.i8(m_needVipLevel);
    readStages(r, m_costStageConfig);
    readStages(r, m_chargeStageConfig);
    if (!r.u16(m_stageRewardNeed)) return;
    if (!m_stageRewardArray) {
        m_stageRewardArray = engine::Array::create();
        m_stageRewardArray->retain();
    }
    m_stageRewardArray->removeAllObjects();
    QZ_RewardData reward;
    reward.reset(r);
    if (r.ok()) reward.convert2TemplateValueArray(m_stageRewardArray);
}
