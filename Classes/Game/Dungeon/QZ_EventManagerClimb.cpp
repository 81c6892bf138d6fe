// The event manager's floor-climbing handlers (113xx on record 1) and the spare line-up map.
#include <vector>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_EventRole.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace EventIds;

namespace {

// A rank entry's least size: an empty name, u16 score, u32 role id.
constexpr uint32_t kRankEntryBytes = 2 + 2 + 4;
// A spare value: one byte.
constexpr uint32_t kSpareEntryBytes = 1;
// A reward view's least size: the kind and its u32.
constexpr uint32_t kRewardViewBytes = 5;

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// The automatic-pass byte: 0 means a reward waits.
void readAutoPassFlag(QZ_EventData2* climb, ReplyReader& r) {
    uint8_t flag = 0;
    if (r.u8(flag)) climb->setIsHaveAutoPassReward(flag == 0);
}

}  // namespace

// False for a number that is not the climb's or the spare map's.
bool QZ_EventManager::onClimbReply(uint16_t number, ReplyReader& r) {
    if (number == kSpareGetReply) {
        sc_spare_get(r);
        return true;
    }
    if (number == kSpareSetReply) {
        sc_spare_set(r);
        return true;
    }
    QZ_EventData2* climb = getClimb();
    if (!climb) return false;
    switch (number) {
        case kClimbWait: sc_hron_info_wait(climb, r); return true;
        case kClimbStop: r.readSet<uint32_t>(climb, &QZ_EventData2::setBeginTime); return true;
        case kClimbOn: sc_hron_info_on(climb, r); return true;
        case kClimbLastRankReply: sc_hron_rank_list(climb, false, r); return true;
        case kClimbCurRankReply: sc_hron_rank_list(climb, true, r); return true;
        case kClimbBuyReply: sc_hron_buy(climb, r); return true;
        case kClimbStopped:
            r.readSet<int16_t>(climb, &QZ_EventData2::setBestScore);
            r.readSet<int16_t>(climb, &QZ_EventData2::setRank);
            return true;
        case kClimbOpenTimeReply:
            r.readSet<uint32_t>(climb, &QZ_EventData2::setBeginTime);
            r.readSet<uint8_t>(climb, &QZ_EventData2::setStar);
            return true;
        case kClimbPassRewardReply: {
            uint8_t result = 0;
            if (r.u8(result) && result == 0) climb->setIsHaveSyccReward(0);
            return true;  // the card and reward lists are the popup's
        }
        case kClimbAutoPassReply: sc_hron_init_on(climb, r); return true;
        default: return false;
    }
}

// 11302: u8 challenges left, i16 best score, u8 star, u32 floors passable automatically, u8
// automatic-pass reward (0 waits). No run is in progress, so the begin time goes.
void QZ_EventManager::sc_hron_info_wait(QZ_EventData2* climb, ReplyReader& r) {
    r.readSet<uint8_t>(climb, &QZ_EventData2::setChallengeTimes);
    r.readSet<int16_t>(climb, &QZ_EventData2::setBestScore);
    r.readSet<uint8_t>(climb, &QZ_EventData2::setStar);
    climb->setBeginTime(0);
    r.readSet<uint32_t>(climb, &QZ_EventData2::setCanAutoPassNum);
    readAutoPassFlag(climb, r);
    engine::log("sc_hron_info_wait ChallengeTimes=%d CanAutoPassNum=%d, IsHaveAutoPassReward=%d",
                climb->getChallengeTimes(), static_cast<int>(climb->getCanAutoPassNum()),
                climb->getIsHaveAutoPassReward() ? 1 : 0);
}

// 11305: u16 floor, u16 attack bonus, u16 HP bonus, u32 morale, u16 doors 1-3, u16 pending
// floor-pass reward, u8 challenges left, u8 last fight result, u32 floors passable automatically,
// u8 automatic-pass reward (0 waits), i16 best score.
void QZ_EventManager::sc_hron_info_on(QZ_EventData2* climb, ReplyReader& r) {
    using C = QZ_EventData2;
    r.readSet<uint16_t>(climb, &C::setCurDungeonNum);
    r.readSet<uint16_t>(climb, &C::setAttackAdd);
    r.readSet<uint16_t>(climb, &C::setHpAdd);
    r.readSet<uint32_t>(climb, &C::setMorale);
    r.readSet<uint16_t>(climb, &C::setDungeonID1);
    r.readSet<uint16_t>(climb, &C::setDungeonID2);
    r.readSet<uint16_t>(climb, &C::setDungeonID3);
    r.readSet<uint16_t>(climb, &C::setIsHaveSyccReward);
    r.readSet<uint8_t>(climb, &C::setChallengeTimes);
    r.readSet<uint8_t>(climb, &C::setLastFightResult);
    r.readSet<uint32_t>(climb, &C::setCanAutoPassNum);
    readAutoPassFlag(climb, r);
    r.readSet<int16_t>(climb, &C::setBestScore);
    engine::log("sc_hron_info_on CurDungeonNum=%d, BestScore=%d, CanAutoPassNum=%d, IsHaveAutoPassReward=%d",
                climb->getCurDungeonNum(), climb->getBestScore(), static_cast<int>(climb->getCanAutoPassNum()),
                climb->getIsHaveAutoPassReward() ? 1 : 0);
}

// 11312 / 11314: u8 star, u16 n, n times (string name, u16 score, u32 role id). The list is
// replaced; a cut entry and what follows it are left out.
void QZ_EventManager::sc_hron_rank_list(QZ_EventData2* climb, bool today, ReplyReader& r) {
    uint8_t star = 0;
    if (!r.u8(star)) return;
    if (today) climb->setCurStar(star);
    else climb->setLastStar(star);
    engine::Array* list = today ? climb->getCurRankList() : climb->getLastRankList();
    list->removeAllObjects();
    uint16_t n = 0;
    r.u16(n);
    uint32_t count = r.bounded(n, kRankEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        uint16_t score = 0;
        uint32_t roleId = 0;
        if (!r.str(name) || !r.u16(score) || !r.u32(roleId)) return;
        QZ_EventRole* role = QZ_EventRole::create();
        role->name = name;
        role->setSore(score);
        role->setRoleID(static_cast<int32_t>(roleId));
        list->addObject(role);
    }
}

// 11322: u8 result (1 bought, 2-4 refused); for 1: u8 (not used), u32 morale, u16 attack bonus,
// u16 HP bonus.
void QZ_EventManager::sc_hron_buy(QZ_EventData2* climb, ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (result == 1) {
        message->removeALLMessage();
        r.skip(1);
        r.readSet<uint32_t>(climb, &QZ_EventData2::setMorale);
        r.readSet<uint16_t>(climb, &QZ_EventData2::setAttackAdd);
        r.readSet<uint16_t>(climb, &QZ_EventData2::setHpAdd);
        return;
    }
    static const char* const kRefusals[] = {"10000289", "10000290", "10000291"};
    if (result < 2 || result > 4) return;
    message->showMessage(text("10000115"), text(kRefusals[result - 2]), text("10000014"));
}

// 11378: u8 result (0 collected), u32 morale granted, u16 n, n reward views. The morale and the
// list are replaced whatever the result; a view of unknown kind is skipped.
void QZ_EventManager::sc_hron_init_on(QZ_EventData2* climb, ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 0) climb->setIsHaveAutoPassReward(false);
    if (!r.readSet<uint32_t>(climb, &QZ_EventData2::setAutoPassMorale)) return;
    engine::log("sc_hron_init_on result=%d, autoPassMorale=%d", result, static_cast<int>(climb->getAutoPassMorale()));
    engine::Array* list = climb->getAutoPassRewardList();
    list->removeAllObjects();
    uint16_t n = 0;
    r.u16(n);
    uint32_t count = r.bounded(n, kRewardViewBytes);
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        RewardTempleteValue* value = ItemManager::read_p_reward_view(r);
        if (!value || !r.ok()) continue;
        engine::log("type=%d, value=%d, number=%d", value->getType(), value->getValueID(),
                    static_cast<int>(value->getNumber()));
        list->addObject(value);
    }
    engine::log("---------------------------------------------------");
}

// 17208: u16 n, n times u8 value (value i for slot i). The map is replaced.
void QZ_EventManager::sc_spare_get(ReplyReader& r) {
    m_spare.clear();
    uint16_t n = 0;
    r.u16(n);
    uint32_t count = r.bounded(n, kSpareEntryBytes, 256);
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t value = 0;
        if (!r.u8(value)) return;
        m_spare[static_cast<uint8_t>(i)] = value;
        engine::log("sc_spare_get %d->%d", static_cast<int>(i), value);
    }
}

// 17210: u8 result (0 done); for 0: u8 slot, u8 value.
void QZ_EventManager::sc_spare_set(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    engine::log("sc_spare_set result=%d", result);
    if (result != 0) return;
    uint8_t slot = 0, value = 0;
    if (!r.u8(slot) || !r.u8(value)) return;
    m_spare[slot] = value;
    engine::log("sc_spare_set sucess %d->%d", slot, value);
}
