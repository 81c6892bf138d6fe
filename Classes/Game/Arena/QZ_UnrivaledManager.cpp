#include "Game/Arena/QZ_UnrivaledManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/UI/QZ_Message.h"

using namespace UnrivaledMsg;

namespace {
constexpr uint32_t kStateBytes = 18;  // u64 uid, u8 position, u64 fighting value, u8 extra
constexpr uint32_t kRankBytes = 28;   // u64, u32, u64, u32, u16, string (u16 length)
constexpr uint32_t kDrawBytes = 5;    // u32 dungeon id, u8 drawn
}  // namespace

QZ_UnrivaledManager::QZ_UnrivaledManager()
    : QZ_ManagerSingleton("QZ_UnrivaledManager", {kUnlockReply, kScheduleReply, kGerListReply, kStandupReply,
                                                  kChallengeReply, kDailyRefresh, kRankInfoReply, kDrawStateReply,
                                                  kDrawRewardReply}) {
    loadTable();
}

void QZ_UnrivaledManager::cs_through_unlock() { sendEmptyRequest(kUnlock); }
void QZ_UnrivaledManager::cs_through_schedule() { sendEmptyRequest(kSchedule); }
void QZ_UnrivaledManager::cs_through_ger_list() { sendEmptyRequest(kGerList); }
void QZ_UnrivaledManager::cs_through_rank_info() { sendEmptyRequest(kRankInfo); }
void QZ_UnrivaledManager::cs_through_draw_state() { sendEmptyRequest(kDrawState); }

void QZ_UnrivaledManager::cs_through_ger_standup(uint64_t uid, uint8_t position) {
    sendRequestWith(kStandup, [&](SerBuffer* b) {
        b->WriteUINT64(uid);
        b->WriteUINT8(position);
    });
}

void QZ_UnrivaledManager::cs_through_dungeon_challenge(uint32_t dungeonId) {
    sendRequestWith(kChallenge, [&](SerBuffer* b) { b->WriteUINT32(dungeonId); });
}

void QZ_UnrivaledManager::cs_through_draw_reward(uint32_t dungeonId) {
    sendRequestWith(kDrawReward, [&](SerBuffer* b) { b->WriteUINT32(dungeonId); });
}

// 15702: u8 result, not acted on. 15704: u32 progress id, u32 availability. 15712 (push, no
// fields): the general list is asked, then the schedule. 15719: u32 result, read by the box that
// asked. A cut reply keeps what it did not reach.
void QZ_UnrivaledManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kScheduleReply:
            r.u32(m_progressId);
            r.u32(m_availability);
            return;
        case kGerListReply: sc_through_ger_list(r); return;
        case kStandupReply: sc_through_ger_standup(r); return;
        case kChallengeReply: sc_through_dungeon_challenge(r); return;
        case kDailyRefresh:
            cs_through_ger_list();
            cs_through_schedule();
            return;
        case kRankInfoReply: sc_through_rank_info(r); return;
        case kDrawStateReply: sc_through_draw_state(r); return;
        case kUnlockReply:
        case kDrawRewardReply: return;
        default: QZ_ReplyManager::onReply(number, buffer);
    }
}

// count states (u64 uid, u8 position 1-6, u64 fighting value, u8 extra) replace the line-up;
// only whole states are kept. A state at fighting value 0 also goes to blocked when given.
// False when the list was cut.
bool QZ_UnrivaledManager::readStates(ReplyReader& r, uint16_t count, std::vector<uint64_t>* blocked) {
    m_states.clear();
    for (uint32_t i : r.entries(count, kStateBytes)) {
        (void)i;
        GerState s;
        uint8_t position = 0;
        r.u64(s.uid);
        r.u8(position);
        r.u64(s.fighting);
        r.u8(s.extra);
        if (r.failed()) break;
        s.position = static_cast<int8_t>(position - 1);
        m_states.push_back(s);
        if (s.fighting == 0 && blocked) blocked->push_back(s.uid);
    }
    return r.ok();
}

// 15706: the three lists cleared; u16 n + n states (as readStates); u16 n + n u64 blocked
// generals; u16 n + n u64 blocked kinds; u64 line-up power.
void QZ_UnrivaledManager::sc_through_ger_list(ReplyReader& r) {
    m_blockedGer.clear();
    m_blockedKind.clear();
    if (!readStates(r, r.get<uint16_t>(), &m_blockedGer)) return;
    for (auto* list : {&m_blockedGer, &m_blockedKind}) {
        for (uint32_t i : r.entries(r.get<uint16_t>(), 8)) {
            (void)i;
            uint64_t uid = 0;
            if (r.u64(uid)) list->push_back(uid);
        }
    }
    r.u64(m_power);
}

// 15709: u8 result; not 1: "80000132" and nothing more read; 1: the states replaced (as
// readStates: u16 n + n states; the blocked lists untouched), u64 line-up power.
void QZ_UnrivaledManager::sc_through_ger_standup(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kStandupFailed).c_str());
        return;
    }
    uint16_t count = 0;
    if (!r.u16(count)) return;
    if (readStates(r, count, nullptr)) r.u64(m_power);
}

// 15711, the manager's part: u8 result (0 or 1: achievement 134 + 1), u32 progress id. The fight
// record and the reward that follow belong to the line-up screen.
void QZ_UnrivaledManager::sc_through_dungeon_challenge(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 0 || result == 1) QZ_AchievementManager::getInstance()->addTime(kFightAchievement, 1);
    r.u32(m_progressId);
}

// 15715: the rank rows replaced by u16 n rows (u64 first value, u32 reached dungeon id, u64 third
// value, u32 second value, u16 rank, string guild name); only whole rows are kept.
void QZ_UnrivaledManager::sc_through_rank_info(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_ranks.clear();
    for (uint32_t i : r.entries(count, kRankBytes)) {
        (void)i;
        UnrivalRankDetail d;
        r.u64(d.firstValue);
        r.u32(d.reachedId);
        r.u64(d.thirdValue);
        r.u32(d.secondValue);
        r.u16(d.rank);
        r.str(d.guildName);
        if (r.failed()) break;
        m_ranks.push_back(std::move(d));
    }
}

// 15717: the draw states replaced by u16 n entries (u32 dungeon id, u8 drawn, not 0 = drawn); an
// id's first entry counts.
void QZ_UnrivaledManager::sc_through_draw_state(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_drawn.clear();
    for (uint32_t i : r.entries(count, kDrawBytes)) {
        (void)i;
        uint32_t id = 0;
        uint8_t drawn = 0;
        r.u32(id);
        r.u8(drawn);
        if (r.failed()) break;
        m_drawn.emplace(id, drawn != 0);
    }
}
