/*
 * Builds reply frames value by value and hands them straight to the managers' handlers, so a test
 * gets filled stores without a running server. Each seed function writes its frame in wire order
 * and ends in deliverTo, where the bytes become a SocketResponse. The block writers append to a
 * frame the caller has opened, so one frame can hold several blocks. List counts go ahead of their
 * elements, and the numbers must agree, because a wrong count shifts everything after it.
 */
#include "support/GuildSample.h"

#include "Common/SocketResponse.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Role/QZ_RoleData.h"

namespace testsupport {

// The wire order differs from the struct's: contribution comes early, while office and joinTime
// come near the end. The literal values fill positions for which GuildMember has no field.
void writeGuildMember(WireFrame& f, const GuildMember& m) {
    f.u32(m.roleId).str(m.name).u32(m.contribution).u32(0).u32(0).u8(m.rebornTitle).u8(1).u8(1).u16(m.level);
    f.u64(m.power).u8(m.office).u32(m.joinTime).u32(0);
}

// The two leader names are fixed text and do not follow g.members, so changing the owner in the
// member list leaves them as they are.
void writeOwnGuild(WireFrame& f, const OwnGuild& g) {
    f.u32(g.id).str(g.name).u16(g.level).u32(1).str("刘备").u32(2).str("诸葛亮");
    // The member count goes out twice, here among the guild's own values and again as the prefix
    // of the list. Both come from g.members, so three members give 3 and 3.
    f.u16(static_cast<uint16_t>(g.members.size())).u32(g.contribution).str(g.notice);
    f.u16(static_cast<uint16_t>(g.members.size()));
    for (const GuildMember& m : g.members) writeGuildMember(f, m);
    f.u32(5).u32(1700000000).u32(300).u32(9);
}

// Runs the handler synchronously: when this returns, the handler has finished and a test can look
// at the store at once.
void deliverTo(QZ_ReplyManager* manager, const WireFrame& reply) {
    std::vector<uint8_t> bytes = reply.bytes();
    auto* response = new SocketResponse(nullptr);
    for (uint8_t b : bytes) response->getBuffer()->WriteUINT8(b);
    manager->onServerMsgRecv(nullptr, response);
    // Balances the new above, so it has to come after the handler has returned.
    response->release();
}

void deliverToGuildManager(const WireFrame& reply) { deliverTo(QZ_GuildDataManager::getInstance(), reply); }

// Writes one side only. The caller puts the number of blocks in front, as seedWarFighters does
// with its u16(1) before each side.
void writeWarGuild(WireFrame& f, uint32_t familyId, uint32_t serverId, const std::string& name, uint32_t star,
                   const std::vector<WarFighter>& fighters) {
    f.u32(familyId).u32(serverId).str(name).u32(star).u32(7).u16(static_cast<uint16_t>(fighters.size()));
    for (const WarFighter& m : fighters)
        f.u32(m.roleId).str(m.name).u8(m.title).u8(1).u8(m.attacks).u8(m.defence).u8(m.stars);
}

// The defaults give the player, Own1 (20001) and Own2 (20002) against Enemy1 to Enemy3 (40001 to
// 40003). Enemy1 has title 1 and Enemy2 has defence 0, while the other enemies have title 0 and
// defence 3.
void seedWarFighters(unsigned own, unsigned enemy) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // A role without an id gets 10001, so the player's entry never carries id 0. The id stays on
    // the shared role object after the call.
    if (role->getUID() == 0) role->setUID(10001);
    std::vector<WarFighter> ours{{static_cast<uint32_t>(role->getUID()), role->getName(), 1, 3, 3, 0}};
    // Counting starts at 1 because the player is already in the list; own values of 0 and 1 both
    // leave the player alone.
    for (unsigned k = 1; k < own; ++k) ours.push_back({20000 + k, "Own" + std::to_string(k), 0, 2, 3, 1});
    std::vector<WarFighter> theirs;
    for (unsigned k = 0; k < enemy; ++k)
        theirs.push_back({40001 + k, "Enemy" + std::to_string(k + 1), static_cast<uint8_t>(k == 0 ? 1 : 0), 3,
                          static_cast<uint8_t>(k == 1 ? 0 : 3), 0});
    WireFrame f(UnionWarMsg::kFighterInfoReply);
    f.u8(1).u16(1);
    writeWarGuild(f, 77, 1, "蜀汉", 4, ours);
    f.u16(1);
    writeWarGuild(f, 88, 2, "魏", 2, theirs);
    deliverTo(QZ_UnionWarDataManager::getInstance(), f);
}

void seedWarTimes(uint32_t base, bool signedUp, uint16_t signNeedNum) {
    WireFrame f(UnionWarMsg::kFightInfoReply);
    f.u8(1).u16(0).u8(1).u8(signedUp ? 1 : 0).u16(signNeedNum).u16(1);
    // The sums are 32-bit: a base of 1700000000 gives 1700001000 to 1700005000, and a base within
    // 5000 of the upper limit wraps to small times.
    f.u32(base + 1000).u32(base + 2000).u32(base + 3000).u32(base + 4000).u32(base + 5000);
    f.u32(300).u16(0).u16(0).u16(0).u16(0).u16(0).u32(5).u16(30).u16(20).u16(10);
    deliverTo(QZ_UnionWarDataManager::getInstance(), f);
}

void seedBosses(const std::vector<BossState>& bosses) {
    WireFrame f(UnionBossMsg::kBaseInfoReply);
    f.u8(1).u16(static_cast<uint16_t>(bosses.size()));
    for (const BossState& b : bosses)
        f.u8(b.pos).u8(b.unlocked).u8(b.attacksUsed).u8(b.state).u16(b.level).u16(b.general).u32(b.startTime)
            .u64(b.hp).u64(b.maxHp).u8(b.attackLimit).u8(b.killed).u32(b.duration).u32(b.endTime);
    deliverTo(QZ_UnionBossData::getInstance(), f);
}

void seedStorage(const std::vector<StorageEntry>& entries) {
    WireFrame f(UnionStorageMsg::kInfoReply);
    // The number of entries is written as 32 bits and then again as the 16-bit list prefix; both
    // must match the loop below.
    f.u8(1).u8(1).u16(20).u32(static_cast<uint32_t>(entries.size())).u16(static_cast<uint16_t>(entries.size()));
    for (const StorageEntry& e : entries) {
        // Entries vary in length, since each ends with its own counted applicant list; an entry
        // without applicants still writes the count 0.
        f.u64(e.uid).u16(e.typeId).u8(e.kind).u16(e.count).u16(static_cast<uint16_t>(e.applicants.size()));
        for (uint32_t a : e.applicants) f.u32(a);
    }
    deliverTo(QZ_UnionStorageData::getInstance(), f);
}

void seedSciences(const std::vector<std::tuple<uint16_t, uint16_t, uint32_t>>& sciences) {
    WireFrame f(UnionScienceMsg::kInfoReply);
    // This reply opens with the count itself, with no result byte in front as in the boss and
    // storage replies.
    f.u16(static_cast<uint16_t>(sciences.size()));
    for (const auto& s : sciences) f.u16(std::get<0>(s)).u16(std::get<1>(s)).u32(std::get<2>(s));
    deliverTo(QZ_UnionScienceData::getInstance(), f);
}

void seedShopOffer(uint32_t nextRefresh, const std::vector<uint16_t>& goods) {
    WireFrame f(UnionShopMsg::kInfoReply);
    f.u16(0).u32(nextRefresh).u16(static_cast<uint16_t>(goods.size()));
    for (uint16_t g : goods) f.u16(g);
    deliverTo(QZ_UnionShopData::getInstance(), f);
}

void seedShips(const std::vector<std::tuple<uint16_t, uint16_t, bool>>& ships,
               const std::vector<std::pair<std::string, uint16_t>>& logs) {
    WireFrame f(GuildMsg::kShipInfoReply);
    // Ships and log lines are two counted lists in one frame, and an empty list still writes its
    // count.
    f.u8(1).u16(static_cast<uint16_t>(ships.size()));
    for (const auto& s : ships)
        f.u16(std::get<0>(s)).u16(std::get<1>(s)).u8(10).u16(0).u16(0).u8(std::get<2>(s) ? 1 : 0).u16(0).u16(0).u16(0);
    f.u16(static_cast<uint16_t>(logs.size()));
    for (const auto& l : logs) f.str(l.first).u16(l.second).u16(1);
    deliverToGuildManager(f);
}

namespace {
// The kinds differ just in id, currency and price; the rewards are the same for each.
void contributionType(WireFrame& f, uint16_t type, uint8_t needType, uint32_t need) {
    f.u16(type).u8(needType).u32(need).u32(10).u32(20);
    f.u32(0).u32(0).u32(0).u32(0).u32(5);   // coin, role and general experience, gold, reputation
    f.u16(1).u16(21153).u8(0).u8(0).u16(3);  // the military supply
    f.u16(0);
}
}  // namespace

void seedPlayersGuild() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getUID() == 0) role->setUID(10001);
    uint32_t me = static_cast<uint32_t>(role->getUID());
    // Set before the first frame goes out, so the handlers already run with the role in the guild.
    role->setClan(1);

    OwnGuild g;
    g.level = 2;
    g.members = {{me, role->getName(), 1, 30, 1700000000, 900, 90000, 0},
                 {20002, "GuanYu", 2, 28, 1700000100, 700, 85000, 12},
                 {20003, "ZhangFei", 0, 25, 1700000200, 300, 60000, 3}};
    WireFrame own(GuildMsg::kUpdateFamilyInfo);
    writeOwnGuild(own, g);
    deliverToGuildManager(own);

    WireFrame rights(GuildMsg::kGetMemberPowerReply);
    // The count must match the loop's upper bound below.
    rights.u16(12);
    for (uint8_t id = 1; id <= 12; ++id) rights.u8(id);
    deliverToGuildManager(rights);

    WireFrame requests(GuildMsg::kRequestListReply);
    requests.u8(0).u16(2);
    requests.u32(30001).str("MaChao").u16(20).u64(40000).u32(1700001000).u32(1);
    requests.u32(30002).str("HuangZhong").u16(22).u64(42000).u32(1700002000).u32(2);
    deliverToGuildManager(requests);

    WireFrame givers(GuildMsg::kSendRoleEnergyListReply);
    givers.u16(2).str("GuanYu").str("LuBu");
    deliverToGuildManager(givers);

    WireFrame logs(GuildMsg::kGetLogListReply);
    logs.u8(0).u16(2).u32(1700000500).str("GuanYu joined").u32(1700000000).str("the guild was founded");
    deliverToGuildManager(logs);

    WireFrame contribution(GuildMsg::kGetContributeInfoReply);
    contribution.u8(0).u32(0).u16(7);
    // k from 0 to 2 gives 1001 to 1003 with needType 1, and k from 3 to 6 gives 1004 to 1007 with
    // needType 2, each at a price of 100.
    for (uint16_t k = 0; k < 7; ++k) contributionType(contribution, static_cast<uint16_t>(1001 + k), k < 3 ? 1 : 2, 100);
    // The second name has the form of a markup tag, so a screen that parses rich text meets it as
    // plain data.
    contribution.u16(2).str("GuanYu").u16(1001).str("<b>").u16(1004);
    deliverToGuildManager(contribution);
}

}  // namespace testsupport
