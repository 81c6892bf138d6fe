// Readers of the blood war's wire structures, shared by the manager's handlers.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/BloodWar/BloodWarRecords.h"

class ReplyReader;
namespace engine {
class Array;
}

// Every reader empties its target first and then appends what it reads; an entry cut by the end
// of the message is dropped (the reader is then spent, so nothing after it is read).
namespace BloodWarWire {
// Smallest entries, for the bounds of the counts.
constexpr uint32_t kGerBytes = 26;      // u16, string, u8, u16, u32, u32, string, u64, u8
constexpr uint32_t kLineUpBytes = 40;   // u16, u64, u8, u8, u16 and one general
constexpr uint32_t kShopBytes = 4;      // u16, u16
constexpr uint32_t kSkillBytes = 2;     // u16
constexpr uint32_t kFightBytes = 25;    // up to the record count, with no generals
constexpr uint32_t kRecordBytes = 1;    // a fight record
constexpr uint32_t kReportBytes = 20;   // up to the fight count
constexpr uint32_t kBlockBytes = 24;    // an empty reward block

// u16 type id, string name, u8 level, u16 quality, u32 HP, u32 attack, string talent, u64 uid,
// u8 class.
void readGer(ReplyReader& r, bloodWarGerProperty& g);
// u16 n, n generals.
void readGerList(ReplyReader& r, BWList<bloodWarGerProperty>& list);
// u16 n, n x (u16 type id, u64 uid, u8 group, u8 position, u16 skill id, general); each entry goes
// before the first one whose uid is at least its own.
void readLineUp(ReplyReader& r, BWList<bloodWarGerInfo>& list);
// Inserts the entry in uid order (before the first entry whose uid is greater or equal).
void insertByUID(BWList<bloodWarGerInfo>& list, bloodWarGerInfo* entry);
// u16 n, n x (u16 id, u16 purchases left).
void readShopList(ReplyReader& r, BWList<bwShopItem>& list);
// u16 n, n x u16 skill id.
void readSkillList(ReplyReader& r, std::vector<uint16_t>& list);
// One fight entry: u8 and u32 not used, string winner, string own name, u16 own server, u8 own
// title, u8 own sex, string other name, u16 other server, u8 other title, u8 other sex, own
// generals, other generals, u16 n + n fight records (the last one is kept, of that fight type).
// Null when a record could not be read (logged, and "战斗消息读取失败" shown) or the entry is cut.
bwFightStruct* readFight(ReplyReader& r, int32_t fightType);
// u16 n + n fight entries appended to the list; false when one could not be read (the fights read
// before it stay).
bool readFights(ReplyReader& r, BWList<bwFightStruct>& list, int32_t fightType);
// One report: u32 replay id, u64 time (its low 32 bits kept), string winner, string own name,
// string other name, u16 n + n fight entries. Null when a fight could not be read.
bwRePlayItem* readReport(ReplyReader& r, int32_t fightType);
// u16 n reward blocks, each appended to values as reward entries (RewardTempleteValue): the
// non-zero amounts (21100, 21103, 21104, 21101, 21102), the items, the generals (number 1).
void readRewardBlocks(ReplyReader& r, engine::Array* values);
}  // namespace BloodWarWire
