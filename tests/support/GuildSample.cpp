#include "support/GuildSample.h"

#include "Common/SocketResponse.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"

namespace testsupport {

void writeGuildMember(WireFrame& f, const GuildMember& m) {
    f.u32(m.roleId).str(m.name).u32(m.contribution).u32(0).u32(0).u8(m.rebornTitle).u8(1).u8(1).u16(m.level);
    f.u64(m.power).u8(m.office).u32(m.joinTime).u32(0);
}

void writeOwnGuild(WireFrame& f, const OwnGuild& g) {
    f.u32(g.id).str(g.name).u16(g.level).u32(1).str("刘备").u32(2).str("诸葛亮");
    f.u16(static_cast<uint16_t>(g.members.size())).u32(g.contribution).str(g.notice);
    f.u16(static_cast<uint16_t>(g.members.size()));
    for (const GuildMember& m : g.members) writeGuildMember(f, m);
    f.u32(5).u32(1700000000).u32(300).u32(9);
}

void deliverToGuildManager(const WireFrame& reply) {
    std::vector<uint8_t> bytes = reply.bytes();
    auto* response = new SocketResponse(nullptr);
    for (uint8_t b : bytes) response->getBuffer()->WriteUINT8(b);
    QZ_GuildDataManager::getInstance()->onServerMsgRecv(nullptr, response);
    response->release();
}

namespace {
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
    for (uint16_t k = 0; k < 7; ++k) contributionType(contribution, static_cast<uint16_t>(1001 + k), k < 3 ? 1 : 2, 100);
    contribution.u16(2).str("GuanYu").u16(1001).str("<b>").u16(1004);
    deliverToGuildManager(contribution);
}

}  // namespace testsupport
