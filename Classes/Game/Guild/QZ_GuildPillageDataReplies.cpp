// The garrison store's replies. Garrison replies begin with a u32 result, force replies with a
// u8 result (0 success). Lists are replaced wholesale; a cut list keeps the whole entries read.
#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Log.h"

using namespace PillageMsg;

namespace {
constexpr uint32_t kStationBytes = 33;
constexpr uint32_t kReplayBytes = 37;
constexpr uint32_t kTrophyBytes = 29;
constexpr uint32_t kMemberBytes = 31;
constexpr uint32_t kChapterBytes = 16;
constexpr uint32_t kDungeonBytes = 3;
constexpr uint32_t kBossBytes = 32;
constexpr uint32_t kDamageBytes = 16;
constexpr uint32_t kForceLogBytes = 6;

// The toast of a failure result (1-based into keys); other results are ignored.
template <size_t N>
void toastResult(uint32_t result, const char* const (&keys)[N]) {
    if (result >= 1 && result <= N) GuildPrompts::toast(keys[result - 1]);
}
}  // namespace

void QZ_GuildPillageData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    if (number != kMemberReply && number != kBossUpdate) GuildPrompts::removeAll();
    switch (number) {
        case kInfoReply: sc_familygarrison_info(r); break;
        case kReplayReply: sc_familyGarrison_replay(r); break;
        case kTrophyListReply: sc_familyGarrison_trophy_list(r); break;
        case kMemberReply: sc_familyGarrison_member(r); break;
        case kChangeHeadReply: sc_familyGarrison_change_head(r); break;
        case kAtkChapterReply: sc_familyGarrison_atk_chapter(r, buffer); break;
        case kBossInfoReply: sc_familyGarrison_boss_info(r); break;
        case kAtkBossReply: sc_familyGarrison_atk_boss(r, buffer); break;
        case kRobReply: sc_familyGarrison_rob(r, buffer); break;
        case kChapterRewardReply: sc_familyGarrison_chapter_reward(r, buffer); break;
        case kChapterInfoReply: sc_familyGarrison_chapter_info(r); break;
        case kGetReplayReply: sc_familyGarrison_get_replay(r, buffer); break;
        case kBossUpdate: dispach(plgDelegateTypeBossUpdate, buffer); break;  // u32, u8 alive, u64 hp
        case kBossRecountReply: sc_familyGarrison_bosRecount(r); break;
        case kForceInfoReply: sc_family_force_info(r); break;
        case kForceAddReply: sc_family_force_add(r, buffer); break;
        case kForceUpLevelReply: sc_family_force_uplevel(r); break;
        default: break;
    }
}

// 16104: u32 result; for 0: u32 stage; in stage 2 or 3: u16 n stations (u32 rank, u32 guild id,
// string guild name, u32 head id, u32 resources, u32 guild level, string leader name, u32 member
// count, u32 extra, u8 station type), u32 stage end time. The list and the own station are
// cleared first; delegate 5 fires as the own station is read. Delegate 7 fires last always.
void QZ_GuildPillageData::sc_familygarrison_info(ReplyReader& r) {
    uint32_t result = 1;
    uint32_t stage = 0;
    if (r.u32(result) && result == 0 && r.u32(stage)) {
        m_stage = stage;
        if (stage == kBattleStage || stage == kListedStage) {
            m_stations.clear();
            m_ownStation = nullptr;
            uint32_t ownGuild = QZ_GuildDataManager::getInstance()->getGuildID();
            for (uint32_t i : r.entries(r.get<uint16_t>(), kStationBytes)) {
                (void)i;
                auto s = std::make_unique<pillageBase>();
                r.u32(s->rank);
                r.u32(s->guildId);
                r.str(s->guildName);
                r.u32(s->headId);
                r.u32(s->resources);
                r.u32(s->guildLevel);
                r.str(s->leaderName);
                r.u32(s->memberCount);
                r.u32(s->extra);
                r.u8(s->stationType);
                if (r.failed()) break;
                m_stations.push_back(std::move(s));
                if (m_stations.back()->guildId == ownGuild) {
                    m_ownStation = m_stations.back().get();
                    dispach(plgDelegateTypeOwnBase, nullptr);
                }
            }
            r.u32(m_stageEndTime);
        }
    }
    dispach(plgDelegateTypeGarrisonInfo, nullptr);
}

// 16109: u8 (ignored), u16 n (u32 extra1, u32 extra2, string attacker name, string defender
// name, string attacker guild name, string defender guild name, u32 attacker guild id, u32
// defender guild id, u64 replay id, u32 extra3, u8 attacker won). Delegate 10.
void QZ_GuildPillageData::sc_familyGarrison_replay(ReplyReader& r) {
    r.skip(1);
    m_replayLogs.clear();
    for (uint32_t i : r.entries(r.get<uint16_t>(), kReplayBytes)) {
        (void)i;
        auto log = std::make_unique<pillageReplayLog>();
        r.u32(log->extra1);
        r.u32(log->extra2);
        r.str(log->attackerName);
        r.str(log->defenderName);
        r.str(log->attackerGuildName);
        r.str(log->defenderGuildName);
        r.u32(log->attackerGuildId);
        r.u32(log->defenderGuildId);
        r.u64(log->replayId);
        r.u32(log->extra3);
        r.u8(log->attackerWon);
        if (r.failed()) break;
        m_replayLogs.push_back(std::move(log));
    }
    dispach(plgDelegateTypeReplayList, nullptr);
}

// 16111: u16 n (u32 first id, string first guild, string first player, u32 second id, string
// second guild, string second player, u32 amount, u32 value, u8 kind, u32 ignored); kind 2 copies
// the second guild name as its subject. Delegate 4.
void QZ_GuildPillageData::sc_familyGarrison_trophy_list(ReplyReader& r) {
    m_trophies.clear();
    for (uint32_t i : r.entries(r.get<uint16_t>(), kTrophyBytes)) {
        (void)i;
        auto t = std::make_unique<pillageRecordLog>();
        r.u32(t->firstId);
        r.str(t->firstGuildName);
        r.str(t->firstPlayerName);
        r.u32(t->secondId);
        r.str(t->secondGuildName);
        r.str(t->secondPlayerName);
        r.u32(t->amount);
        r.u32(t->value);
        r.u8(t->kind);
        r.skip(4);
        if (r.failed()) break;
        if (t->kind == 2) t->subjectName = t->secondGuildName;
        m_trophies.push_back(std::move(t));
    }
    dispach(plgDelegateTypeTrophyList, nullptr);
}

// 16113 (no message box removed): u32 result, non-zero ends silently; string guild name, u32
// resources (into the own station when there is one); u16 n members (u32 role id, string name,
// u64 fight power, u32 title id, u32 extra, u8 male, u32 got resources, u32 attacks left); with
// the player's own row: u32 got resources, u32 attacks made, u32 defences, u32 successful
// defences into it and delegate 6. Delegate 3 in both cases.
void QZ_GuildPillageData::sc_familyGarrison_member(ReplyReader& r) {
    uint32_t result = 1;
    if (!r.u32(result) || result != 0) return;
    std::string guildName;
    uint32_t resources = 0;
    bool haveName = r.str(guildName);
    bool haveRes = r.u32(resources);
    if (m_ownStation) {
        if (haveName) m_ownStation->guildName = guildName;
        if (haveRes) m_ownStation->resources = resources;
    }
    m_members.clear();
    uint32_t self = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    pillageGuildMember* own = nullptr;
    for (uint32_t i : r.entries(r.get<uint16_t>(), kMemberBytes)) {
        (void)i;
        auto m = std::make_unique<pillageGuildMember>();
        r.u32(m->roleId);
        r.str(m->name);
        r.u64(m->fightPower);
        r.u32(m->titleId);
        r.u32(m->extra);
        r.u8(m->isMale);
        r.u32(m->gotResources);
        r.u32(m->attacksLeft);
        if (r.failed()) break;
        // As the server counts it: one robbery a stage.
        m->attacksMade = m->attacksLeft <= 1 ? 1 - m->attacksLeft : 1;
        if (m->roleId == self) own = m.get();
        m_members.push_back(std::move(m));
    }
    if (own) {
        r.u32(own->gotResources);
        r.u32(own->attacksMade);
        r.u32(own->defenceTimes);
        r.u32(own->successfulDefences);
        dispach(plgDelegateTypeOwnMember, nullptr);
    } else {
        engine::log("member info error,can't find self information!");
    }
    dispach(plgDelegateTypeMemberList, nullptr);
}

// 16116: u32 result; 0: u32 picture id (the store's and the own station's), delegate 2.
void QZ_GuildPillageData::sc_familyGarrison_change_head(ReplyReader& r) {
    static const char* const kFail[] = {"50000031", "50000105", "50000123", "80000170"};
    uint32_t result = 0;
    if (!r.u32(result)) return;
    if (result != 0) return toastResult(result, kFail);
    uint32_t head = 0;
    if (!r.u32(head)) return;
    m_headId = head;
    if (m_ownStation) m_ownStation->headId = head;
    dispach(plgDelegateTypeHeadChanged, nullptr);
}

// u16 n chapters (u32 chapter id, u32 current dungeon id, u16 m dungeons (u16 id, u8 passed), u32
// extra, u8 reward taken, u8 extra flag); each chapter's dungeon file is read once.
void QZ_GuildPillageData::readChapters(ReplyReader& r) {
    m_chapters.clear();
    for (uint32_t i : r.entries(r.get<uint16_t>(), kChapterBytes)) {
        (void)i;
        auto c = std::make_unique<p_pillageChapter>();
        r.u32(c->chapterId);
        r.u32(c->currentDungeonId);
        for (uint32_t j : r.entries(r.get<uint16_t>(), kDungeonBytes)) {
            (void)j;
            pillageDungeon d;
            r.u16(d.dungeonId);
            r.u8(d.passed);
            if (r.failed()) break;
            c->dungeons.push_back(d);
        }
        r.u32(c->extra);
        r.u8(c->rewardTaken);
        r.u8(c->extraFlag);
        if (r.failed()) break;
        initDungeon(c->chapterId);
        m_chapters.push_back(std::move(c));
    }
}

// 16118: u32 result; 0: the chapter list as 16128 has it, then the fight (delegate 13 with the
// buffer after the list, only when the list was whole), then delegate 12.
void QZ_GuildPillageData::sc_familyGarrison_atk_chapter(ReplyReader& r, SerBuffer*) {
    static const char* const kFail[] = {"50000031", "50000105", "80000169", "80000179",
                                        "10000065", "10000574", "60000223"};
    uint32_t result = 0;
    if (!r.u32(result)) return;
    if (result != 0) return toastResult(result, kFail);
    QZ_RoleData::getInstance()->setExExp(0);
    readChapters(r);
    if (!r.failed()) dispach(plgDelegateTypeChapterFight, &r.buffer());
    dispach(plgDelegateTypeChapterRefresh, nullptr);
}

// 16120: u32 result, non-zero ends silently; u32 attacks left; u16 n bosses (u32 boss id, u32
// general type, u32 extra, u32 end time, u64 max hp, u64 hp); with bosses a u32 for the first
// boss's attack limit. Delegate 8.
void QZ_GuildPillageData::sc_familyGarrison_boss_info(ReplyReader& r) {
    uint32_t result = 1;
    if (!r.u32(result) || result != 0) return;
    uint32_t left = 0;
    r.u32(left);
    m_bosses.clear();
    for (uint32_t i : r.entries(r.get<uint16_t>(), kBossBytes)) {
        (void)i;
        auto b = std::make_unique<pillageBoss>();
        r.u32(b->bossId);
        r.u32(b->gerTypeId);
        r.u32(b->extra);
        r.u32(b->endTime);
        r.u64(b->maxHp);
        r.u64(b->hp);
        if (r.failed()) break;
        b->attacksLeft = left;
        m_bosses.push_back(std::move(b));
    }
    if (!m_bosses.empty()) r.u32(m_bosses.front()->maxAttacks);
    dispach(plgDelegateTypeBossInfo, nullptr);
}

// 16122: u32 result; 0: the fight, delegate 16 with the buffer after the result.
void QZ_GuildPillageData::sc_familyGarrison_atk_boss(ReplyReader& r, SerBuffer*) {
    static const char* const kFail[] = {"50000031", "50000105", "80000169", "60000224",
                                        "60000225", "60000226", "60000223"};
    uint32_t result = 0;
    if (!r.u32(result)) return;
    if (result != 0) return toastResult(result, kFail);
    dispach(plgDelegateTypeBossFight, &r.buffer());
}

// 16124: u32 result; 0: u16 (skipped), then the fight: delegate 15 with the buffer after it.
void QZ_GuildPillageData::sc_familyGarrison_rob(ReplyReader& r, SerBuffer*) {
    static const char* const kFail[] = {"50000031", "50000105", "80000168", "80000167",
                                        "60000105", "80000165", "80000166", "60000214"};
    uint32_t result = 0;
    if (!r.u32(result)) return;
    if (result != 0) return toastResult(result, kFail);
    if (!r.skip(2)) return;
    dispach(plgDelegateTypeRobFight, &r.buffer());
}

// 16126: u32 result; 0: the reward, delegate 14 with the buffer after the result.
void QZ_GuildPillageData::sc_familyGarrison_chapter_reward(ReplyReader& r, SerBuffer*) {
    static const char* const kFail[] = {"50000031", "50000105", "80000164", "30000759"};
    uint32_t result = 0;
    if (!r.u32(result)) return;
    if (result != 0) return toastResult(result, kFail);
    dispach(plgDelegateTypeChapterReward, &r.buffer());
}

// 16128: u32 result, non-zero ends silently; the chapter list. Delegate 12.
void QZ_GuildPillageData::sc_familyGarrison_chapter_info(ReplyReader& r) {
    uint32_t result = 1;
    if (!r.u32(result) || result != 0) return;
    readChapters(r);
    dispach(plgDelegateTypeChapterRefresh, nullptr);
}

// 16130: u8 result, 1 success: the fight record follows (delegate 11 with the buffer); any other
// "80000171".
void QZ_GuildPillageData::sc_familyGarrison_get_replay(ReplyReader& r, SerBuffer*) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1)
        dispach(plgDelegateTypeReplayFight, &r.buffer());
    else
        GuildPrompts::toast("80000171");
}

// 16133: u16 n rows (u32 role id, string name, u8 is-plus, u64 damage, u8 attack times); the
// damage is +d for is-plus 1, -d for 2, else 0; rows sorted by damage, highest first (stable).
void QZ_GuildPillageData::sc_familyGarrison_bosRecount(ReplyReader& r) {
    m_bossDamages.clear();
    for (uint32_t i : r.entries(r.get<uint16_t>(), kDamageBytes)) {
        (void)i;
        uint32_t roleId = 0;
        std::string name;
        uint8_t isPlus = 0, times = 0;
        uint64_t damage = 0;
        r.u32(roleId);
        r.str(name);
        r.u8(isPlus);
        r.u64(damage);
        r.u8(times);
        if (r.failed()) break;
        engine::log("datastr ------------: %s", name.c_str());
        auto row = std::make_unique<BossDamageRecount>();
        row->setRoleId(roleId);
        row->setName(name);
        row->setIsPlus(isPlus);
        row->setAtkTimes(times);
        int64_t d = static_cast<int64_t>(std::min<uint64_t>(damage, INT64_MAX));
        row->setDamage(isPlus == 1 ? d : isPlus == 2 ? -d : 0);
        m_bossDamages.push_back(std::move(row));
    }
    std::stable_sort(m_bossDamages.begin(), m_bossDamages.end(),
                     [](const auto& a, const auto& b) { return a->getDamage() > b->getDamage(); });
}

// 13269: u8 result, non-zero "50000031"; 0: u32 level, u32 force, u32 practices left, u32 token
// cost, u32 plate cost, u32 coin cost, u32 reputation cost, u16 extra1, u16 extra2, u16 required
// value; u16 n log lines (string name, u32 value). The force record is made on the first one.
// Delegate 18.
void QZ_GuildPillageData::sc_family_force_info(ReplyReader& r) {
    uint8_t result = 1;
    if (!r.u8(result)) return;
    if (result != 0) return GuildPrompts::toast("50000031");
    p_guildForce* f = forceRecord();
    r.u32(f->level);
    r.u32(f->force);
    r.u32(f->practicesLeft);
    r.u32(f->tokenCost);
    r.u32(f->plateCost);
    r.u32(f->coinCost);
    r.u32(f->reputationCost);
    r.u16(f->extra1);
    r.u16(f->extra2);
    r.u16(f->requiredValue);
    m_forceAddLogs.clear();
    for (uint32_t i : r.entries(r.get<uint16_t>(), kForceLogBytes)) {
        (void)i;
        auto log = std::make_unique<ForceAddLog>();
        r.str(log->name);
        r.u32(log->value);
        if (r.failed()) break;
        m_forceAddLogs.push_back(std::move(log));
    }
    dispach(plgDelegateTypeForceInfo, nullptr);
}

// 13271: u8 result; 0: u32 force, u32 practices left (into the force record, made when missing),
// the force asked again, the practice reward, delegate 20.
void QZ_GuildPillageData::sc_family_force_add(ReplyReader& r, SerBuffer* buffer) {
    static const char* const kFail[] = {"50000031", "80000163", "60000105", "80000180", "60000211"};
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 6) {
        uint16_t required = m_force ? m_force->requiredValue : 0;
        return GuildPrompts::toastText(QZ_Format::fillKey("60000212", required));
    }
    if (result != 0) return toastResult(result, kFail);
    p_guildForce* f = forceRecord();
    r.u32(f->force);
    r.u32(f->practicesLeft);
    cs_family_force_info();
    check_force_add_reward(r, buffer);
    dispach(plgDelegateTypeForcePractice, nullptr);
}

// The rest of 13271: u16 n (string, u32) pairs, dropped; u16 n reward blocks. Two values show
// "60000213", three "60000215" (each value's name and number in turn); other counts nothing.
void QZ_GuildPillageData::check_force_add_reward(ReplyReader& r, SerBuffer*) {
    for (uint32_t i : r.entries(r.get<uint16_t>(), 6)) {
        (void)i;
        r.skip(r.get<uint16_t>());
        r.skip(4);
    }
    uint32_t blocks = r.bounded(r.get<uint16_t>(), QZ_RewardData::kEmptyBlockBytes);
    if (blocks == 0) {
        engine::log("Log reward fail");
        return;
    }
    engine::Array* values = engine::Array::create();
    for (uint32_t i = 0; i < blocks && !r.failed(); ++i) {
        QZ_RewardData block;
        block.read(r);
        if (!r.failed()) block.convert2TemplateValueArray(values);
    }
    auto name = [&](unsigned i) {
        auto* v = static_cast<RewardTempleteValue*>(values->objectAtIndex(i));
        return ItemManager::getInstance()->getItemNameByTid(v->getValueID());
    };
    auto number = [&](unsigned i) { return static_cast<RewardTempleteValue*>(values->objectAtIndex(i))->getNumber(); };
    if (values->count() == 2)
        GuildPrompts::toastText(QZ_Format::fillKey("60000213", name(0), number(0), name(1), number(1)));
    else if (values->count() == 3)
        GuildPrompts::toastText(
            QZ_Format::fillKey("60000215", name(0), number(0), name(1), number(1), name(2), number(2)));
}

// 13273: u8 result; 0: u32 level into the force record, delegate 19.
void QZ_GuildPillageData::sc_family_force_uplevel(ReplyReader& r) {
    static const char* const kFail[] = {"50000031", "80000161", "50000123", "80000162", "80000078"};
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 0) return toastResult(result, kFail);
    r.u32(forceRecord()->level);
    dispach(plgDelegateTypeForceLevelUp, nullptr);
}
