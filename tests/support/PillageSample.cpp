/*
 * Builds guild pillage replies from plain structs and feeds them to the shared data store, so that
 * tests fill it through its reply handling instead of setting its fields. Each seeding function
 * writes one frame and delivers it at once. The chain of write calls is the wire layout: order and
 * widths must match what the store reads, and each list is preceded by its 16-bit count, so a list
 * must stay below 65536 entries.
 */
#include "support/PillageSample.h"

#include "Game/Guild/PillageMessages.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Role/QZ_RoleData.h"
#include "support/GuildSample.h"
#include "support/WireFrame.h"

namespace testsupport {

namespace {
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
}  // namespace

// The end time follows the station rows, so a row with a missing or extra field would shift it as
// well.
void seedGarrison(uint32_t stage, const std::vector<PillageStation>& stations, uint32_t endTime) {
    WireFrame f(PillageMsg::kInfoReply);
    f.u32(0).u32(stage).u16(static_cast<uint16_t>(stations.size()));
    for (const PillageStation& s : stations)
        f.u32(s.rank).u32(s.guildId).str(s.guildName).u32(s.headId).u32(s.resources).u32(3).str("首领").u32(20).u32(0)
            .u8(s.stationType);
    f.u32(endTime);
    deliverTo(store(), f);
}

// The wire order differs from the struct: both player names come first, then both guild names,
// then both guild ids. Reordering the writes to follow the struct would swap texts between the
// sides.
void seedReplays(const std::vector<PillageReplay>& replays) {
    WireFrame f(PillageMsg::kReplayReply);
    f.u8(1).u16(static_cast<uint16_t>(replays.size()));
    for (const PillageReplay& r : replays)
        f.u32(0).u32(0).str(r.attacker).str(r.defender).str(r.attackerGuild).str(r.defenderGuild).u32(r.attackerGuildId)
            .u32(r.defenderGuildId).u64(r.replayId).u32(0).u8(r.attackerWon);
    deliverTo(store(), f);
}

// Every member row has the same shape; the player's own counters form a separate block after the
// list, so the matching row is remembered while the rows are written.
void seedMembers(const std::vector<PillageMember>& members) {
    WireFrame f(PillageMsg::kMemberReply);
    f.u32(0).str("蜀").u32(800).u16(static_cast<uint16_t>(members.size()));
    const PillageMember* self = nullptr;
    uint32_t uid = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (const PillageMember& m : members) {
        f.u32(m.roleId).str(m.name).u64(9000).u32(1).u32(0).u8(1).u32(m.gotResources).u32(m.attacksLeft);
        // Points into the caller's list, which outlives this call; if an id occurs twice, the last
        // row wins.
        if (m.roleId == uid) self = &m;
    }
    // Without a row for the player the frame ends after the list, and the defence counters of the
    // other members are never sent.
    if (self) f.u32(self->gotResources).u32(0).u32(self->defenceTimes).u32(self->successfulDefences);
    deliverTo(store(), f);
}

void seedTrophies(const std::vector<PillageTrophy>& records) {
    WireFrame f(PillageMsg::kTrophyListReply);
    f.u16(static_cast<uint16_t>(records.size()));
    for (const PillageTrophy& t : records)
        f.u32(1).str(t.firstGuild).str(t.firstPlayer).u32(2).str(t.secondGuild).str(t.secondPlayer).u32(t.amount)
            .u32(t.value).u8(t.kind).u32(0);
    deliverTo(store(), f);
}

void seedForce(uint32_t level, uint32_t force, uint32_t practicesLeft, uint32_t coinCost, uint32_t reputationCost,
               const std::vector<std::pair<std::string, uint32_t>>& logs) {
    WireFrame f(PillageMsg::kForceInfoReply);
    // The log count is the last of four 16-bit values; two log lines make it 2, followed by two
    // name and value pairs.
    f.u8(0).u32(level).u32(force).u32(practicesLeft).u32(2).u32(1).u32(coinCost).u32(reputationCost).u16(0).u16(0)
        .u16(3).u16(static_cast<uint16_t>(logs.size()));
    for (const auto& [name, value] : logs) f.str(name).u32(value);
    deliverTo(store(), f);
}

void seedBosses(const std::vector<PillageBoss>& bosses, uint32_t attacksLeft, uint32_t maxAttacks) {
    WireFrame f(PillageMsg::kBossInfoReply);
    f.u32(0).u32(attacksLeft).u16(static_cast<uint16_t>(bosses.size()));
    for (const PillageBoss& b : bosses) f.u32(b.bossId).u32(b.gerType).u32(0).u32(b.endTime).u64(b.maxHp).u64(b.hp);
    // The attack limit is sent only when there are bosses; for an empty list the frame ends at the
    // zero count and maxAttacks has no effect.
    if (!bosses.empty()) f.u32(maxAttacks);
    deliverTo(store(), f);
}

void seedChapters(const std::vector<PillageChapter>& chapters) {
    WireFrame f(PillageMsg::kChapterInfoReply);
    f.u32(0).u16(static_cast<uint16_t>(chapters.size()));
    for (const PillageChapter& c : chapters) {
        // Lists nest here: each chapter carries its own dungeon count and pairs, and its reward
        // flag comes only after them.
        f.u32(c.chapterId).u32(c.currentDungeonId).u16(static_cast<uint16_t>(c.dungeons.size()));
        for (const auto& [id, passed] : c.dungeons) f.u16(id).u8(passed);
        f.u32(0).u8(c.rewardTaken).u8(0);
    }
    deliverTo(store(), f);
}

void seedBossDamages(const std::vector<PillageDamage>& rows) {
    WireFrame f(PillageMsg::kBossRecountReply);
    f.u16(static_cast<uint16_t>(rows.size()));
    for (const PillageDamage& d : rows) f.u32(1).str(d.name).u8(d.isPlus).u64(d.damage).u8(d.attackTimes);
    deliverTo(store(), f);
}

}  // namespace testsupport
