/*
 * Turns the byte blocks of guild messages into record objects. Each reader allocates one record,
 * fills it field by field from the shared ReplyReader and leaves the position just behind the
 * block, so a list is read by calling it repeatedly. The order of the statements is the wire
 * format: moving, adding or dropping a read shifts everything after it. The caller owns the
 * returned record.
 */
#include "Game/Guild/GuildWire.h"

#include <string>

#include "Common/ReplyReader.h"
#include "Game/Guild/BuildShipLogTemplete.h"
#include "Game/Guild/QZ_GuildContributionLogTemplete.h"
#include "Game/Guild/QZ_GuildLogTemplete.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/ShipInfo.h"
#include "engine/Log.h"

namespace GuildWire {

namespace {
std::string readText(ReplyReader& r) {
    std::string s;
    r.str(s);
    return s;
}
// Applied to the guild's level only; a member's level is stored as it arrives.
uint16_t levelOf(uint16_t wire) { return wire == 0 ? 1 : wire; }
}  // namespace

QZ_GuildTemplete* readSummary(ReplyReader& r) {
    auto* g = new QZ_GuildTemplete();
    // One read per statement keeps the order fixed; several reads as arguments of one call could
    // run in any order.
    g->setGuildID(r.get<uint32_t>());
    g->setGuildName(readText(r));
    g->setGuildOwerName(readText(r));
    g->setGuildMemberNumber(r.get<uint16_t>());
    // A level of 0 becomes 1, so a block cut off before this field also gives a guild of level 1.
    g->setGuildLevel(levelOf(r.get<uint16_t>()));
    g->setGuildRank(r.get<uint32_t>());
    g->setGuildNotice(readText(r));
    g->setGuildIsRequest(r.get<uint8_t>());
    g->setGuildOwerRoleID(r.get<uint32_t>());
    g->setGuildWorldRank(r.get<uint32_t>());
    g->setGuildFightPower(r.get<uint64_t>());
    engine::log("fight power :%llu", static_cast<unsigned long long>(g->getGuildFightPower()));
    return g;
}

QZ_GuildMemberTemplete* readMember(ReplyReader& r) {
    auto* m = new QZ_GuildMemberTemplete();
    m->setMemberRoleID(r.get<uint32_t>());
    m->setMemberName(readText(r));
    m->setMemberContribution(r.get<uint32_t>());
    m->setMemberContributionLeft(r.get<uint32_t>());
    m->setMemberUseGoldTime(r.get<uint32_t>());
    uint8_t rebornTitle = r.get<uint8_t>();
    // One byte carries two values: 7 gives rebirth 0 and title 7, while 23 gives rebirth 2 and
    // title 3. The byte is read once into a local because both setters need it.
    m->setMemberRebornNum(rebornTitle <= 9 ? 0 : static_cast<uint8_t>(rebornTitle / 10));
    m->setMemberTitle(rebornTitle <= 9 ? rebornTitle : static_cast<uint8_t>(rebornTitle % 10));
    m->setMemberGender(r.get<uint8_t>());
    m->setMemberIsOnline(r.get<uint8_t>());
    m->setMemberLevel(r.get<uint16_t>());
    m->setMemberPower(r.get<uint64_t>());
    // A wire value of 1 is stored as 3, so code using the record must compare the owner's office
    // with 3.
    m->setMemberOfficalPosition(storedOffice(r.get<uint8_t>()));
    m->setGuildJoinTime(r.get<uint32_t>());
    m->setGuildContributionWeekly(r.get<uint32_t>());
    return m;
}

// The fixed fields take 22 bytes and the empty name 2, which makes the 24 of kRequestBytes. Change
// that constant together with the reads.
QZ_GuildRequestTemplete* readRequest(ReplyReader& r) {
    auto* q = new QZ_GuildRequestTemplete();
    q->setGuildRoleID(r.get<uint32_t>());
    q->setGuildRoleName(readText(r));
    q->setGuildRoleLevel(r.get<uint16_t>());
    q->setGuildRolePower(r.get<uint64_t>());
    q->setGuildRequestTime(r.get<uint32_t>());
    q->setGuildRequestID(r.get<uint32_t>());
    return q;
}

QZ_GuildLogTemplete* readGuildLog(ReplyReader& r) {
    auto* l = new QZ_GuildLogTemplete();
    l->setGuildLogTime(r.get<uint32_t>());
    l->setLogText(readText(r));
    return l;
}

QZ_GuildContributionLogTemplete* readContributionLog(ReplyReader& r, bool logName) {
    auto* l = new QZ_GuildContributionLogTemplete();
    l->setRoleName(readText(r));
    // The flag affects only the log; the fields are read the same way either way.
    if (logName) engine::log("datastr ------------: %s", l->getRoleName().c_str());
    l->setTypeID(r.get<uint16_t>());
    return l;
}

ShipInfo* readShip(ReplyReader& r) {
    auto* s = new ShipInfo();
    s->setShipId(r.get<uint16_t>());
    s->setShipSchedule(r.get<uint16_t>());
    s->setShipSpeed(r.get<uint8_t>());
    s->setHpAdd(r.get<uint16_t>());
    s->setAtkAdd(r.get<uint16_t>());
    // Any non-zero byte means locked.
    s->setIsLock(r.get<uint8_t>() != 0);
    s->setUpNeedGold(r.get<uint16_t>());
    s->setUnLockNeed(r.get<uint16_t>());
    s->setAddByContribute(r.get<uint16_t>());
    return s;
}

// The name comes first here, unlike the ship block, which starts with the id.
BuildShipLogTemplete* readShipLog(ReplyReader& r) {
    auto* l = new BuildShipLogTemplete();
    l->setBuilderName(readText(r));
    engine::log("datastr ------------: %s", l->getBuilderName().c_str());
    l->setShipId(r.get<uint16_t>());
    l->setShipSchedule(r.get<uint16_t>());
    return l;
}

}  // namespace GuildWire
