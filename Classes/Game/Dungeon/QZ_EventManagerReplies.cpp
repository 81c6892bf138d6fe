// The event manager's reply handlers: the two world-boss blocks, the on-line push and Changban.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace EventIds;

namespace {

// A ranking entry's least size on the wire: an empty name (u16 0) and the u64 damage.
constexpr uint32_t kHarmEntryBytes = 2 + 8;
constexpr uint32_t kNameEntryBytes = 2;

// u16 n, then n times (string name, u64 damage), appended to the list; what a cut reply did not
// reach is left out.
void readHarmList(ReplyReader& r, engine::Array* list) {
    uint16_t n = 0;
    r.u16(n);
    uint32_t count = r.bounded(n, kHarmEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        uint64_t harm = 0;
        if (!r.str(name) || !r.u64(harm)) return;
        QZ_EventHarm* entry = QZ_EventHarm::create();
        entry->setName(name);
        entry->setHarm(harm);
        list->addObject(entry);
    }
}

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

}  // namespace

void QZ_EventManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    if (number / 100 == kFirstBossBlock / 100) {
        onBossReply(kFirstBoss, static_cast<uint16_t>(number - kFirstBossBlock), r);
        return;
    }
    if (number / 100 == kSecondBossBlock / 100) {
        onBossReply(kSecondBoss, static_cast<uint16_t>(number - kSecondBossBlock), r);
        return;
    }
    switch (number) {
        case kBossOnLinePush: sc_boss_on_line(r); break;
        case kCbInfoReply: sc_cbpo_info(r); break;
        case kCbBuyBuffReply: sc_cbpo_buybuff(r); break;
        case kCbRankPush: sc_cbp_update_mobRank(r); break;
        case kCbResetReply:
        case kCbPassReply: break;  // the Changban screen reacts
        default:
            if (!onClimbReply(number, r)) QZ_ManagerSingleton::onReply(number, buffer);
            break;
    }
}

// The same handling for both blocks, on the block's record (0 for 112xx, 2 for 124xx).
void QZ_EventManager::onBossReply(int recordIndex, uint16_t offset, ReplyReader& r) {
    QZ_EventData* boss = getBoss(recordIndex);
    if (!boss) return;
    switch (offset) {
        case Boss::kOpenReply: sc_boss_open(boss, r); break;
        case Boss::kStatePush: sc_boss_init_state(boss, r); break;
        case Boss::kBuffReply: sc_boss_buff(boss, r); break;
        case Boss::kLastWin: sc_boss_last_info_win(boss, r); break;
        case Boss::kLastFail: sc_boss_last_info_fail(boss, r); break;
        case Boss::kCurRank: sc_boss_cur_info(boss, r); break;
        case Boss::kHpPush: r.readSet<uint64_t>(boss, &QZ_EventData::setCurHp); break;
        case Boss::kBuffPush: r.readSet<uint16_t>(boss, &QZ_EventData::setBuffNum); break;
        case Boss::kRankPush: r.readSet<uint16_t>(boss, &QZ_EventData::setCurRank); break;
        case Boss::kRebornReply: sc_boss_reborn(recordIndex, boss, r); break;
        case Boss::kOfflineReply: sc_boss_offline_play(recordIndex, boss, r); break;
        case Boss::kOpenTimeReply: r.readSet<uint32_t>(boss, &QZ_EventData::setBeginTime); break;
        default: break;  // 12, 17 carry nothing new; 21 is the panel's
    }
}

// 11202 / 12402: u8 open (1 running), u64 max HP, u16 boss level, u8 buffed (1), u16 buff percent,
// u8 offline play (1 on), u32 begin time.
void QZ_EventManager::sc_boss_open(QZ_EventData* boss, ReplyReader& r) {
    uint8_t flag = 0;
    if (r.u8(flag)) boss->setIsOpen(flag == 1);
    r.readSet<uint64_t>(boss, &QZ_EventData::setMaxHp);
    r.readSet<uint16_t>(boss, &QZ_EventData::setbossLevel);
    if (r.u8(flag)) boss->setIsBuffed(flag == 1);
    r.readSet<uint16_t>(boss, &QZ_EventData::setBuffNum);
    if (r.u8(flag)) boss->setIsOfflinePlay(flag == 1);
    r.readSet<uint32_t>(boss, &QZ_EventData::setBeginTime);
}

// 11203 / 12403: u64 current HP, u64 own damage, u32 own rank (kept whole), u32 revive time.
void QZ_EventManager::sc_boss_init_state(QZ_EventData* boss, ReplyReader& r) {
    r.readSet<uint64_t>(boss, &QZ_EventData::setCurHp);
    r.readSet<uint64_t>(boss, &QZ_EventData::setCurHarm);
    r.readSet<uint32_t>(boss, &QZ_EventData::setCurRank);
    r.readSet<uint32_t>(boss, &QZ_EventData::setRebornTime);
}

// 11206 / 12406: u8 kind (echo), u8 result (1 bought).
void QZ_EventManager::sc_boss_buff(QZ_EventData* boss, ReplyReader& r) {
    uint8_t kind = 0, result = 0;
    if (r.u8(kind) && r.u8(result) && result == 1) boss->setIsBuffed(true);
}

// 11213 / 12413: i16 boss level, u32 seconds, u64 boss max HP, u16 n (string name, u64 damage), u16
// m (string name). The report is replaced and saved.
void QZ_EventManager::sc_boss_last_info_win(QZ_EventData* boss, ReplyReader& r) {
    QZ_EventLastReport* report = boss->getEventLastReport();
    r.readSet<int16_t>(report, &QZ_EventLastReport::setBossLevel);
    r.readSet<uint32_t>(report, &QZ_EventLastReport::setInterValSec);
    r.readSet<uint64_t>(report, &QZ_EventLastReport::setBossMaxHp);
    report->getLuckyRoleList()->removeAllObjects();
    report->getHuaInfoList()->removeAllObjects();
    readHarmList(r, report->getHuaInfoList());
    uint16_t m = 0;
    r.u16(m);
    uint32_t count = r.bounded(m, kNameEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!r.str(name)) break;
        report->addLucky(name);
    }
    boss->saveRank();
}

// 11214 / 12414: i16 boss level, u32 seconds, u32 (not used). BossMaxHp stays; both lists go.
void QZ_EventManager::sc_boss_last_info_fail(QZ_EventData* boss, ReplyReader& r) {
    QZ_EventLastReport* report = boss->getEventLastReport();
    r.readSet<int16_t>(report, &QZ_EventLastReport::setBossLevel);
    r.readSet<uint32_t>(report, &QZ_EventLastReport::setInterValSec);
    r.skip(4);
    report->getLuckyRoleList()->removeAllObjects();
    report->getHuaInfoList()->removeAllObjects();
    boss->saveRank();
}

// 11218 / 12418: u16 n, n (string name, u64 damage): the current ranking, best first.
void QZ_EventManager::sc_boss_cur_info(QZ_EventData* boss, ReplyReader& r) {
    boss->getHarmList()->removeAllObjects();
    readHarmList(r, boss->getHarmList());
}

// 11242 / 12442: u8 result (1 revived).
void QZ_EventManager::sc_boss_reborn(int recordIndex, QZ_EventData* boss, ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    engine::log(recordIndex == kSecondBoss ? "sc_nanm_reborn %d" : "sc_hula_reborn %d", result);
    if (result == 1) boss->setRebornTime(0);
}

// 11244 / 12444: u8 result (1 done, 2 to 5 refused); for 1: u8 the new offline-play state.
void QZ_EventManager::sc_boss_offline_play(int recordIndex, QZ_EventData* boss, ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (result == 1) {
        message->removeALLMessage();
        uint8_t state = 0;
        if (r.u8(state)) boss->setIsOfflinePlay(state == 1);
        return;
    }
    static const char* const kRefusals[] = {"10000287", "10000279", "10000112", "10000030"};
    if (result < 2 || result > 5) return;
    message->showMessage(text(recordIndex == kSecondBoss ? "10000270" : "10000162"), text(kRefusals[result - 2]),
                         text("10000014"));
}

// 12501: u8 kind (1 first boss, 2 second), then for those kinds u8 state (1 on line).
void QZ_EventManager::sc_boss_on_line(ReplyReader& r) {
    uint8_t kind = 0, state = 0;
    if (!r.u8(kind) || (kind != 1 && kind != 2) || !r.u8(state)) return;
    if (kind == 1) setIsHulaoOnLine(state == 1);
    else setIsNanMOnLine(state == 1);
}

// 13404: u8 result (1 ok); for 1: u8 challenges left, u8 aid bought, u8 pass-reward flag, u16
// current dungeon, u16 aid price, u8 rank, u8 reset flag, u16 needed role level, u8 needed VIP
// level, u8 best rank. Another result changes nothing.
void QZ_EventManager::sc_cbpo_info(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) return;
    r.readSet<uint8_t>(this, &QZ_EventManager::setCBTimes);
    r.readSet<uint8_t>(this, &QZ_EventManager::setIs_Buff);
    r.readSet<uint8_t>(this, &QZ_EventManager::setCBGetPassReward);
    r.readSet<uint16_t>(this, &QZ_EventManager::setCBDungeonID);
    r.readSet<uint16_t>(this, &QZ_EventManager::setCBBuffGold);
    r.readSet<uint8_t>(this, &QZ_EventManager::setCBRank);
    uint8_t reset = 0;
    if (r.u8(reset)) setCBReset(reset != 0);
    r.readSet<uint16_t>(this, &QZ_EventManager::setNeedRoleLevel);
    r.readSet<uint8_t>(this, &QZ_EventManager::setNeedVipLevel);
    r.readSet<uint8_t>(this, &QZ_EventManager::setBestRank);
}

// 13408: u8 result (1 bought).
void QZ_EventManager::sc_cbpo_buybuff(ReplyReader& r) {
    uint8_t result = 0;
    if (r.u8(result) && result == 1) setIs_Buff(1);
}

// 13411: u8 rank.
void QZ_EventManager::sc_cbp_update_mobRank(ReplyReader& r) { r.readSet<uint8_t>(this, &QZ_EventManager::setCBRank); }
