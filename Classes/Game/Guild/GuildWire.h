// The wire blocks of the guild messages: guild summary, member, request, guild log,
// contribution log, ship and ship log. Each reader makes a new record (one reference, the
// caller's) from the reader's position; fields a cut block does not reach stay 0 or empty.
#pragma once

#include <cstdint>

class ReplyReader;
class QZ_GuildTemplete;
class QZ_GuildMemberTemplete;
class QZ_GuildRequestTemplete;
class QZ_GuildLogTemplete;
class QZ_GuildContributionLogTemplete;
class ShipInfo;
class BuildShipLogTemplete;

namespace GuildWire {
// The smallest size of each block (strings empty), for bounding counts.
constexpr uint32_t kSummaryBytes = 35;
constexpr uint32_t kMemberBytes = 40;
constexpr uint32_t kRequestBytes = 24;
constexpr uint32_t kGuildLogBytes = 6;
constexpr uint32_t kContributionLogBytes = 4;
constexpr uint32_t kContributionTypeBytes = 39;
constexpr uint32_t kShipBytes = 16;
constexpr uint32_t kShipLogBytes = 6;

// u32 guild id; string name; string owner name; u16 member count; u16 level (0 stored as 1);
// u32 rank; string declaration; u8 is-request; u32 owner role id; u32 world rank; u64 fight power.
QZ_GuildTemplete* readSummary(ReplyReader& r);
// u32 role id; string name; u32 contribution; u32 contribution left; u32 use-gold time; u8
// reborn-and-title (up to 9: reborn 0 and title the value, else reborn value / 10 and title value
// % 10); u8 gender; u8 online; u16 level; u64 fight power; u8 office (1 stored as 3); u32 join
// time; u32 weekly contribution.
QZ_GuildMemberTemplete* readMember(ReplyReader& r);
// u32 role id; string name; u16 level; u64 fight power; u32 request time; u32 request id.
QZ_GuildRequestTemplete* readRequest(ReplyReader& r);
// u32 time; string text.
QZ_GuildLogTemplete* readGuildLog(ReplyReader& r);
// string name; u16 contribution type. logName logs the name ("datastr ------------: %s").
QZ_GuildContributionLogTemplete* readContributionLog(ReplyReader& r, bool logName);
// u16 ship id; u16 progress; u8 speed; u16 health bonus; u16 attack bonus; u8 locked (non-zero);
// u16 gold to upgrade; u16 unlock requirement; u16 bonus from contribution.
ShipInfo* readShip(ReplyReader& r);
// string builder name (logged "datastr ------------: %s"); u16 ship id; u16 progress.
BuildShipLogTemplete* readShipLog(ReplyReader& r);
// The office as stored: the owner's 1 becomes 3.
inline uint8_t storedOffice(uint8_t wire) { return wire == 1 ? 3 : wire; }
}  // namespace GuildWire
