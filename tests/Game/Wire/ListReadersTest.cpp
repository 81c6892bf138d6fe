// The list readers at their smallest entries: a reply whose entries all have empty strings, no
// optional block and empty nested lists stores every entry. A count bound taken from a larger
// entry than the fields allow drops the last entries of such a reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/QZ_DataShowPic.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Login/QZ_PublicNoticeData.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_FriendManager.h"
#include "engine/Array.h"
#include "support/GameScreenFixture.h"
#include "support/WireFrame.h"

namespace {

using testsupport::WireFrame;

// More entries than any list's trailing fields have bytes, so that a bound one byte too large
// cannot be made up by the bytes after the list.
constexpr uint16_t kEntries = 40;

// One list reader: the manager that reads the reply, the whole reply for n smallest entries, and
// how many entries the manager holds afterwards.
struct ListReader {
    // Becomes the last part of the test's name through the generator at the end, so it must be
    // unique in the table and hold nothing but letters, digits and underscores, or gtest refuses
    // it.
    std::string name;
    // The message number the reply is sent under. Several rows may share one, as when a reply
    // carries more than one list and each row fills a different one.
    uint16_t number;
    // Runs before the reply is written and pushed, so the manager's instance has been asked for by
    // the time the frame is dispatched.
    std::function<void()> make;
    // Writes the whole body: the fields before the list, the list itself and whatever follows it.
    // Field order and widths are the wire format, so a changed width here shifts all that comes
    // after it.
    std::function<void(WireFrame&, uint16_t)> write;
    // Asked after the dispatch. It goes back to the singleton rather than keeping a pointer from
    // make.
    std::function<size_t()> stored;
    // Clean-up run from TearDown. The default does nothing, so rows whose manager has no destroy
    // call here can leave it out.
    std::function<void()> drop = [] {};
    // Used both as the count written and as the count expected. Being the last member, it can be
    // set inside the braces only when drop is spelled out too, as the KingTreasure row does with
    // an empty lambda.
    uint16_t entries = kEntries;
};

// Found by gtest through the argument's namespace, so it has to stay beside ListReader. Without it
// a failing row would be printed as raw bytes of the struct.
void PrintTo(const ListReader& reader, std::ostream* os) { *os << reader.name; }

// The count, then n entries written by one(f, i).
void list(WireFrame& f, uint16_t n, const std::function<void(WireFrame&, uint16_t)>& one) {
    // The count takes two bytes in all the lists here. With n = 0 it is the whole list, which is
    // why a plain u16(0) elsewhere in the table can stand for an empty one.
    f.u16(n);
    // The index goes to the writer so that entries with a key can differ: a manager that keeps
    // entries by id would otherwise fold 40 equal ones into one.
    for (uint16_t i = 0; i < n; ++i) one(f, i);
}

// A reward block without any reward: five amounts, no items, no generals.
void emptyBlock(WireFrame& f) { f.u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0); }

// A manager that has not made its array counts as holding nothing, so such a row fails on the
// comparison with its entry count instead of crashing on a null pointer.
size_t count(const engine::Array* a) { return a ? a->count() : 0; }

// A kingdom's standing with an empty reward block; its rank is i (standings are kept by rank).
void standing(WireFrame& e, uint16_t i) {
    // A standing takes 33 bytes: 8 up to and including the rank, 24 for the block (five u32 and
    // two u16), and 1 after it. The cast loses nothing, as i stays below 40.
    e.u8(0).u8(0).u8(0).u32(0).u8(static_cast<uint8_t>(i));
    emptyBlock(e);
    e.u8(0);
}

// Shared by the eight garrison rows, for make and for reading the result back.
QZ_GuildPillageData* garrison() { return QZ_GuildPillageData::getInstance(); }
// A plain function, so the eight rows can name it as their drop without repeating a lambda.
void dropGarrison() { QZ_GuildPillageData::destroyInstance(); }

// Builds the table that the suite is instantiated from, which happens before the tests run. The
// rows therefore hold lambdas alone: calling getInstance() directly in here would create managers
// before the fixture's SetUp.
std::vector<ListReader> readers() {
    std::vector<ListReader> rows;
    // Takes the row by value and moves it in, so a braced list at the call can stop after stored
    // and leave drop and entries at their defaults.
    auto add = [&rows](ListReader row) { rows.push_back(std::move(row)); };

    // --- guild garrison (four names of a replay empty: 37 bytes)
    add({"Garrison16104Stations", 16104, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(0).u32(2);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // Both numbers differ from entry to entry (0 and 100, 1 and 101, and so on). The
                 // entry takes 33 bytes, an empty string being its two-byte length and nothing
                 // more.
                 e.u32(i).u32(100u + i).str("").u32(0).u32(0).u32(0).str("").u32(0).u32(0).u8(0);
             });
             // Four bytes follow the list. With 40 entries of 33 bytes, 1324 bytes are left after
             // the count; a bound of 34 bytes an entry would allow 1324 / 34 = 38 and lose two
             // stations.
             f.u32(0);
         },
         [] { return garrison()->getStations().size(); }, dropGarrison});
    add({"Garrison16109Replays", 16109, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0);
             // All 40 entries are identical here, ids included, so the row also needs the reader
             // to keep repeats instead of merging them.
             list(f, n, [](WireFrame& e, uint16_t) {
                 e.u32(0).u32(0).str("").str("").str("").str("").u32(0).u32(0).u64(0).u32(0).u8(0);
             });
         },
         [] { return garrison()->getReplayLogs().size(); }, dropGarrison});
    // 29 bytes an entry with the four strings empty, and nothing after the list: 1160 bytes, of
    // which a 30-byte bound would admit 38 entries.
    add({"Garrison16111Trophies", 16111, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) {
                 e.u32(0).str("").str("").u32(0).str("").str("").u32(0).u32(0).u8(0).u32(0);
             });
         },
         [] { return garrison()->getTrophies().size(); }, dropGarrison});
    add({"Garrison16113Members", 16113, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             // The fields ahead of the list include an empty string, so the list's place in the
             // frame depends on that string's length and the reader has to consume it first.
             f.u32(0).str("").u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 31 bytes, with member ids running from 1000 to 1039.
                 e.u32(1000u + i).str("").u64(0).u32(0).u32(0).u8(0).u32(0).u32(0);
             });
         },
         [] { return garrison()->getMembers().size(); }, dropGarrison});
    add({"Garrison16120Bosses", 16120, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(0).u32(1);
             // 32 bytes of fixed fields. No string is involved, so this is the size of a boss
             // entry whatever its values are.
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u32(0).u32(0).u32(0).u64(0).u64(0); });
             f.u32(3);
         },
         [] { return garrison()->getBosses().size(); }, dropGarrison});
    add({"Garrison16128Chapters", 16128, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(0);
             // 16 bytes. The ids start at 0, so the row also expects a chapter numbered 0 to be
             // kept.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u32(i).u32(0).u16(0).u32(0).u8(0).u8(0); });
         },
         [] { return garrison()->getChapters().size(); }, dropGarrison});
    add({"Garrison16133Damages", 16133, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).str("").u8(0).u64(0).u8(0); });
         },
         [] { return garrison()->getBossDamages().size(); }, dropGarrison});
    // The number lies among those of the guild rows below, yet the log is read back from the
    // garrison's singleton, so this row uses the garrison's make and drop.
    add({"Force13269Log", 13269, [] { garrison(); },
         [](WireFrame& f, uint16_t n) {
             // 35 bytes come before the log's count: one u8, seven u32 and three u16. One field
             // too few or too many and the reader would take its count from the wrong place.
             f.u8(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0);
             // A short entry shows a wrong bound most clearly: 40 entries of 6 bytes make 240, and
             // a bound of 7 would allow 34.
             list(f, n, [](WireFrame& e, uint16_t) { e.str("").u32(0); });
         },
         [] { return garrison()->getForceAddLogs().size(); }, dropGarrison});

    // --- treasure scramble targets (names empty: 24 and 26 bytes)
    add({"Treasure10913Targets", 10913, [] { QZ_TreasureScrambleManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u8(0).u16(0).str("").u8(0).u64(0).u32(0).str(""); });
         },
         [] { return QZ_TreasureScrambleManager::getInstance()->getFightRoleList().size(); }});
    // Nearly the same entry as in the row above, with one more u16 before the last string. The two
    // replies fill separate lists of the same manager, hence the different getter.
    add({"Treasure10921Targets", 10921, [] { QZ_TreasureScrambleManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             list(f, n, [](WireFrame& e, uint16_t) {
                 e.u32(0).u8(0).u16(0).str("").u8(0).u64(0).u32(0).u16(0).str("");
             });
         },
         [] { return QZ_TreasureScrambleManager::getInstance()->getFightRoleList121().size(); }});

    // --- guild
    auto guild = [] { return QZ_GuildDataManager::getInstance(); };
    add({"Guild13206List", 13206, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0);
             list(f, n, [](WireFrame& e, uint16_t) {
                 // 35 bytes: three empty strings and 29 bytes of numbers.
                 e.u32(0).str("").str("").u16(0).u16(0).u32(0).str("").u8(0).u32(0).u32(0).u64(0);
             });
         },
         [guild] { return count(guild()->getGuildListArray()); }});
    add({"Guild13228Requests", 13228, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0);
             // 24 bytes, with the name as the one string that can shrink.
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).str("").u16(0).u64(0).u32(0).u32(0); });
         },
         [guild] { return count(guild()->getGuildRequestArray()); }});
    add({"Guild13231Logs", 13231, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0);
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).str(""); });
         },
         [guild] { return count(guild()->getGuildLogArray()); }});
    // The list is the entire reply and an entry is a bare id. The ids differ, so the count holds
    // whether or not the manager drops repeated ones.
    add({"Guild13249SentEnergy", 13249, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) { list(f, n, [](WireFrame& e, uint16_t i) { e.u32(i); }); },
         [guild] { return guild()->getSendedEnergyList().size(); }});
    // This reply carries two lists, ships and then log lines. The row fills the first, and the
    // next row sends the same number with the second one filled.
    add({"Guild16402Ships", 16402, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u16(i).u16(0).u8(0).u16(0).u16(0).u8(0).u16(0).u16(0).u16(0);
             });
             // The count of the empty log list. Without it the frame would end where the reader
             // still expects the second list.
             f.u16(0);
         },
         [guild] { return count(guild()->getShipInfoArray()); }});
    add({"Guild16402ShipLogs", 16402, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) {
             // The u16(0) is the empty ship list, which has to come before the log's count.
             f.u8(1).u16(0);
             list(f, n, [](WireFrame& e, uint16_t) { e.str("").u16(0).u16(0); });
         },
         [guild] { return count(guild()->getShipLogArray()); }});
    add({"Guild13243Members", 13243, [guild] { guild(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(1).str("").u16(1).u32(0).str("").u32(0).str("").u16(0).u32(0).str("");
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 40 bytes with the name empty: seven u32 and u64 fields make 32, and the string,
                 // the u16 and four u8 make the other 8.
                 e.u32(1000u + i).str("").u32(0).u32(0).u32(0).u8(0).u8(0).u8(0).u16(0).u64(0).u8(0).u32(0).u32(0);
             });
             // 16 bytes behind the list, among the longer tails in the table. 40 members of 40
             // bytes leave 1616 bytes after the count, and a 41-byte bound still comes out at 39,
             // one short.
             f.u32(0).u32(0).u32(0).u32(0);
         },
         [guild] { return count(guild()->getGuildMemberArray()); }});
    add({"UnionBoss14302States", 14302, [] { QZ_UnionBossData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // The id is a single byte, which 0 to 39 fits. The entry is 38 bytes of fixed
                 // fields.
                 e.u8(static_cast<uint8_t>(i)).u8(0).u8(0).u8(0).u16(0).u16(0).u32(0).u64(0).u64(0).u8(0).u8(0).u32(0).u32(0);
             });
         },
         [] { return QZ_UnionBossData::getInstance()->getBossInfos().size(); }, [] { QZ_UnionBossData::destoryInstance(); }});
    add({"UnionBoss14315Ranks", 14315, [] { QZ_UnionBossData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1).u8(0);
             // 15 bytes. The rows here are all alike, so the rank list must not be keyed by player
             // or rank for the count to hold.
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u8(0).u64(0).str(""); });
         },
         [] { return QZ_UnionBossData::getInstance()->getRankList().size(); }, [] { QZ_UnionBossData::destoryInstance(); }});
    add({"UnionStorage13258Entries", 13258, [] { QZ_UnionStorageData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1).u8(1).u16(100).u32(0);
             // 15 bytes, led by a 64-bit id from 1000 up that tells the entries apart.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u64(1000u + i).u16(0).u8(1).u16(0).u16(0); });
         },
         [] { return count(QZ_UnionStorageData::getInstance()->getStorageArray()); },
         [] { QZ_UnionStorageData::destoryInstance(); }});
    add({"UnionScience14202", 14202, [] { QZ_UnionScienceData::getInstance(); },
         [](WireFrame& f, uint16_t n) { list(f, n, [](WireFrame& e, uint16_t i) { e.u16(i).u16(0).u32(0); }); },
         [] { return count(QZ_UnionScienceData::getInstance()->getScienceArray()); },
         [] { QZ_UnionScienceData::destoryInstance(); }});
    // The smallest entry but one in the table: an id of two bytes. 40 of them are 80 bytes, and a
    // bound of 3 would cut the offer to 26.
    add({"UnionShop10707Offer", 10707, [] { QZ_UnionShopData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u16(0).u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) { e.u16(i); });
         },
         [] { return QZ_UnionShopData::getInstance()->getSellIDs().size(); }, [] { QZ_UnionShopData::destoryInstance(); }});

    // --- activities
    auto sign = [] { return QZ_SignData::getInstance(); };
    // Reply 15602 holds three lists in a row: days, luxury days and tiers. Three rows share it,
    // filling one list apiece and sending a zero count for the other two.
    add({"Sign15602Days", 15602, [sign] { sign(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(0).u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u8(static_cast<uint8_t>(i)).u8(0);
                 emptyBlock(e);
             });
             // The counts of the two lists left empty. They add 4 bytes to 40 days of 26 bytes,
             // too little to hide a 27-byte bound: 1044 / 27 = 38.
             f.u16(0).u16(0);
         },
         [sign] { return count(sign()->getRewardListArray()); }});
    add({"Sign15602LuxuryDays", 15602, [sign] { sign(); },
         [](WireFrame& f, uint16_t n) {
             // The last u16 is the empty list of days, so the list that follows is read as the
             // luxury days.
             f.u32(0).u32(0).u16(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u32(i).u8(0);
                 emptyBlock(e);
             });
             f.u16(0);
         },
         [sign] { return count(sign()->getLuxuryRewardListArray()); }});
    add({"Sign15602Tiers", 15602, [sign] { sign(); },
         [](WireFrame& f, uint16_t n) {
             // Two zero counts step over the days and the luxury days. The tiers come last, with
             // nothing after them.
             f.u32(0).u32(0).u16(0).u16(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u32(i);
                 emptyBlock(e);
             });
         },
         [sign] { return count(sign()->getLuxuryAddRewardListArray()); }});
    // An area is a u32 and then a nested list of blocks. The nested count is 0 here, which makes
    // the smallest area 6 bytes.
    add({"Dragon14708Areas", 14708, [] { QZ_DragonTreasureData::getInstance(); },
         [](WireFrame& f, uint16_t n) { list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u16(0); }); },
         [] { return count(QZ_DragonTreasureData::getInstance()->getAreaRewards()); }});
    add({"Dragon14708AreaBlocks", 14708, [] { QZ_DragonTreasureData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // One area, written by hand as count 1 and its u32, so that the nested list gets the
             // 40 entries. The row above tests the outer bound and this one the inner.
             f.u16(1).u32(0);
             list(f, n, [](WireFrame& e, uint16_t) { emptyBlock(e); });
         },
         [] {
             engine::Array* areas = QZ_DragonTreasureData::getInstance()->getAreaRewards();
             // The result is an array of arrays. The inner one is looked at when there is exactly
             // one area; otherwise 0 is returned and the test fails without indexing into an empty
             // array.
             return count(areas) == 1 ? count(static_cast<engine::Array*>(areas->objectAtIndex(0))) : 0;
         }});
    add({"MoneyEvent11902List", 11902, [] { QZ_MoneyEevntManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t i) { e.u16(static_cast<uint16_t>(i + 1)).str("").str(""); });
         },
         [] {
             QZ_MoneyEevntManager* m = QZ_MoneyEevntManager::getInstance();
             // The manager splits the events over two lists, so the sum is what has to reach 40,
             // wherever a given id ends up.
             return count(m->getEventList()) + count(m->getSpecialList());
         }});
    add({"Task13602", 13602, [] { QZ_TaskManager::getInstance(); },
         [](WireFrame& f, uint16_t n) { list(f, n, [](WireFrame& e, uint16_t i) { e.u16(i).u16(0); }); },
         [] { return count(QZ_TaskManager::getInstance()->getTaskArray()); }});
    add({"FireCracker13109Ranks", 13109, [] { QZ_FireCrackerManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u8(0).str("").u32(0).u16(0); });
         },
         [] { return size_t(QZ_FireCrackerManager::getInstance()->getRankCount()); }});
    // The board and the ranks in the next row come from one singleton but are separate lists with
    // entries of different sizes: 7 bytes here, 35 there.
    add({"Pray14408Board", 14408, [] { QZ_LimitTimeGodData::getInstance(); },
         [](WireFrame& f, uint16_t n) { list(f, n, [](WireFrame& e, uint16_t) { e.u8(0).u32(0).str(""); }); },
         [] { return QZ_LimitTimeGodData::getInstance()->getRankShow().size(); }});
    add({"Pray14412Ranks", 14412, [] { QZ_LimitTimeGodData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) {
                 e.u8(0).u32(0).u32(0).str("");
                 emptyBlock(e);
             });
         },
         [] { return QZ_LimitTimeGodData::getInstance()->getRankList().size(); }});
    add({"Gift16506Friends", 16506, [] { QZ_EventGiftData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 24 bytes, one more than the entry of the Friend11702 row, which has the same
                 // fields without the last u8.
                 e.u32(i).u8(0).u8(0).u8(0).str("").u64(0).u32(0).str("").u8(0);
             });
         },
         [] { return QZ_EventGiftData::getInstance()->friendList().size(); }});
    add({"Rebate11952Items", 11952, [] { QZ_GiftMoneyManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0).str("").str("").str("").u32(0).u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 18 bytes, the closing u16 at 0.
                 e.u8(static_cast<uint8_t>(i)).str("").u8(0).u32(0).u32(0).u32(0).u16(0);
             });
         },
         [] { return count(QZ_GiftMoneyManager::getInstance()->getRebateList()); }});
    add({"LevelMatch11960Rows", 11960, [] { QZ_LevelMatchManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(0).u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 35 bytes, 24 of them the reward block. The level byte differs from row to row.
                 e.u64(0).u8(static_cast<uint8_t>(i)).str("");
                 emptyBlock(e);
             });
         },
         [] { return count(QZ_LevelMatchManager::getInstance()->getArray()); }});

    add({"KingTreasure13017Ranks", 13017, [] { QZ_KingTreasuresEventManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // One writer serves both the single row ahead of the list and the entries, since the
             // two have the same 33-byte layout.
             auto row = [](WireFrame& e, uint16_t i) {
                 e.u8(0).u16(i).u32(0).str("");
                 emptyBlock(e);
             };
             f.u8(1).u8(0);
             // This row stands before the count and is not part of the list: the manager must
             // report 20 afterwards and not 21.
             row(f, 0);
             list(f, n, row);
         },
         [] { return size_t(QZ_KingTreasuresEventManager::getInstance()->getRank()); }, [] {}, 20});  // 20 rows at most
    add({"OldUser14002Rewards", 14002, [] { QZ_OldUserReturnData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1).u8(0).u32(0).u32(0).u8(0).u8(0).u8(0).u32(0);
             // The block has no strings, so the 25 bytes are its id byte and the 24-byte empty
             // block.
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u8(static_cast<uint8_t>(i));
                 emptyBlock(e);
             });
             // Two more bytes after the rewards, a zero u16 that ends the reply.
             f.u16(0);
         },
         [] { return QZ_OldUserReturnData::getInstance()->getRewards().size(); }});
    add({"SevenConsume14802Days", 14802, [] { QZ_SevenConsumeManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0).u32(1).u32(100);
             // A day is its number and two u16 zeros, 8 bytes. The first of those is the count of
             // the day's task list, as the next row shows by putting entries there.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u32(1u + i).u16(0).u16(0); });
         },
         [] { return QZ_SevenConsumeManager::getInstance()->days().size(); }});
    add({"SevenConsume14802Tasks", 14802, [] { QZ_SevenConsumeManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // Ends with a day count of 1 and day number 1, so the list written next is that day's
             // first task list and not the list of days.
             f.u8(0).u32(1).u32(100).u16(1).u32(1);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u32(i).u8(1).u32(0).u32(0).u32(0).u8(0);
                 emptyBlock(e);
             });
             // The second u16 of the one day, which closes it after its tasks.
             f.u16(0);
         },
         [] {
             const auto& days = QZ_SevenConsumeManager::getInstance()->days();
             // Checks for exactly one day before using days[0], as indexing an empty vector is
             // undefined. If the outer list was lost, this gives 0 and a plain failure.
             return days.size() == 1 ? days[0].taskList1.size() : 0;
         }});
    add({"Auction16704Items", 16704, [] { QZ_AuctionData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0).u16(0).u16(0).u32(0).u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u16(i);
                 // The block sits in the middle of the entry, between the id and the 21 bytes of
                 // numbers, for 47 bytes in all.
                 emptyBlock(e);
                 e.u64(0).u64(0).u32(0).u8(0);
             });
         },
         [] { return QZ_AuctionData::getInstance()->getBaseInfos().size(); }});

    // --- generals
    add({"Gers14027Page", 14027, [] { QZ_GerManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1).u8(1);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 42 bytes of fixed fields, told apart by 64-bit ids from 1000 up.
                 e.u64(1000u + i).u16(0).u16(0).u16(0).u32(0).u64(1).u64(0).u64(0);
             });
         },
         [] { return count(QZ_GerManager::getInstance()->getGerDataArray()); }});
    add({"ShowPic11602Generals", 11602, [] { QZ_DataShowPic::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // The leading byte has to match the array that stored reads: the generals sent under
             // this constant are looked up in the collected ones.
             f.u8(QZ_DataShowPic::kCollectedGenerals);
             list(f, n, [](WireFrame& e, uint16_t i) { e.u16(i); });
         },
         [] { return count(QZ_DataShowPic::getInstance()->getCollectedGerArray()); },
         [] { QZ_DataShowPic::destroyInstance(); }});
    add({"Talent17402Trees", 17402, [] { QZ_TalentData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0);
             list(f, n, [](WireFrame& e, uint16_t i) { e.u32(1u + i).u16(0); });
             // Six bytes follow, as many as one whole tree entry. A reader that ignored the count
             // and ran to the end of the frame would find a 41st tree here.
             f.u32(0).u16(0);
         },
         [] { return QZ_TalentData::getInstance()->getOpenedTrees().size(); }});

    // --- city wars
    auto war = [] { return QZ_QZWarData::getInstance(); };
    add({"QZWar16312Horses", 16312, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u32(0).u8(0); });
         },
         [war] { return war()->getHorses().size(); }});
    add({"QZWar16335Balance", 16335, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             // The shared writer is passed by name. Its rising rank matters: with equal ranks the
             // standings would overwrite one another.
             list(f, n, standing);
         },
         [war] { return war()->getBalance().size(); }});
    add({"QZWar16331Standings", 16331, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, standing);
             // The empty list of generals. The next row turns this around, with a zero count for
             // the standings and 40 generals of 19 bytes.
             f.u16(0);
         },
         [war] { return war()->getKingdomInfo().standings.size(); }});
    add({"QZWar16331Generals", 16331, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             f.u16(0);
             list(f, n, [](WireFrame& e, uint16_t) { e.u16(0).u64(0).u64(0).u8(0); });
         },
         [war] { return war()->getKingdomInfo().poslist.size(); }});
    add({"QZWar16337Ranks", 16337, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             auto rank = [](WireFrame& e, uint16_t) {
                 e.u16(0).str("").u32(0);
                 emptyBlock(e);
             };
             // One rank of the same 32-byte layout comes before the count. It is kept out of the
             // expected number, as ranks must hold exactly the 40 listed.
             rank(f, 0);
             list(f, n, rank);
         },
         [war] { return war()->getRankData().ranks.size(); }});
    add({"QZWar16347Members", 16347, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             list(f, n, [](WireFrame& e, uint16_t) { e.str("").u32(0).u32(0).u16(0).u32(0); });
         },
         [war] { return war()->getMemberRanks().size(); }});
    add({"QZWar16350Teleports", 16350, [war] { war(); },
         [](WireFrame& f, uint16_t n) {
             f.u16(0);
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u8(0).u8(0); });
         },
         [war] { return war()->getTPList().size(); }});
    add({"CityBattle15206Cities", 15206, [] { QZ_CityBattleData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0).str("").u32(0).u32(0).u8(0).u32(0);
             // 23 bytes, with the one string empty.
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u32(0).str("").u32(0).u32(0).u8(0).u32(0); });
         },
         [] { return count(QZ_CityBattleData::getInstance()->getCityList()); }});

    // --- arena and contests
    add({"Extreme16811Ranks", 16811, [] { QZ_DataExtreme::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // The same 26 bytes are used for the list's entries and for the single rank after it.
             auto rank = [](WireFrame& e, uint16_t) {
                 e.u16(0).u32(0).u16(0).str("").str("").u64(0).u8(0).u16(0).u8(0).u16(0);
             };
             f.u8(0);
             list(f, n, rank);
             // This is the longest tail in the table, 26 bytes, and shows why 40 entries are sent.
             // After the count there are 1066 bytes, and 1066 / 27 = 39, so a bound one byte too
             // large is caught. With 20 entries it would be 546 / 27 = 20 and pass unnoticed.
             rank(f, 0);
         },
         [] { return QZ_DataExtreme::getInstance()->getRankInfos().size(); }});
    add({"Extreme16814Replays", 16814, [] { QZ_DataExtreme::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0);
             list(f, n, [](WireFrame& e, uint16_t) { e.u64(0).str("").u16(0).u16(0).str("").u16(0).u16(0).u8(0); });
         },
         [] { return QZ_DataExtreme::getInstance()->getReplayInfos().size(); }});
    add({"Arena20109Ranks", 20109, [] { QZ_ArenaManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             auto row = [](WireFrame& e, uint16_t) {
                 e.u16(0).str("").u16(0).u64(0);
                 emptyBlock(e);
             };
             // Here the single row comes before the count instead of after the list, so it adds
             // nothing to the bytes that a bound could draw on.
             row(f, 0);
             list(f, n, row);
         },
         [] { return QZ_ArenaManager::getInstance()->getRankList().size(); }});
    add({"Arena20112Reports", 20112, [] { QZ_ArenaManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u64(0).str("").u8(0).u64(0).u16(0).u16(0).u32(0); });
         },
         [] { return QZ_ArenaManager::getInstance()->getReportList().size(); }});
    add({"Unrivaled15715Ranks", 15715, [] { QZ_UnrivaledManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u64(0).u32(0).u64(0).u32(0).u16(0).str(""); });
         },
         [] { return size_t(QZ_UnrivaledManager::getInstance()->getRankLength()); }});
    add({"Unrivaled15706States", 15706, [] { QZ_UnrivaledManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t i) { e.u64(1000u + i).u8(1).u64(1).u8(0); });
             // 12 bytes after the states, which are 18 bytes long with their ids from 1000 up.
             f.u16(0).u16(0).u64(0);
         },
         [] { return QZ_UnrivaledManager::getInstance()->getGerStates().size(); }});
    add({"Ones12921Matches", 12921, [] { QZ_OnesData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0).u32(0).u16(0).u8(0);
             list(f, n, [](WireFrame& e, uint16_t) {
                 // 41 bytes with both names empty.
                 e.str("").str("").u16(0).u32(0).u32(0).u64(0).u64(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0).u16(0).u16(0);
             });
             // 17 bytes follow, the second longest tail here. 1657 bytes remain after the count,
             // and a 42-byte bound gives 39.
             f.str("").u32(0).u32(0).u8(0).u8(0).u8(0).u16(0).u16(0);
         },
         [] { return count(QZ_OnesData::getInstance()->getArray()); }});

    // --- dungeons and campaign
    auto mine = [] { return QZ_MiningDataManager::getInstance(); };
    // The three mine rows read three separate lists of one singleton, with smallest entries of 34,
    // 19 and 24 bytes.
    add({"Mine13704Mines", 13704, [mine] { mine(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) {
                 e.u32(0).str("").str("").u32(0).u32(0).u32(0).u8(0).u8(0).u32(0).u32(0).u32(0);
             });
         },
         [mine] { return mine()->GetVecMineData().size(); }});
    add({"Mine13715Partners", 13715, [mine] { mine(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).str("").u8(0).u32(0).u32(0).u8(0).u8(0).str(""); });
         },
         [mine] { return mine()->GetMineFriends().size(); }});
    add({"Mine13733Reports", 13733, [mine] { mine(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u64(0).u8(0).str("").str("").str("").u8(0).u32(0).u32(0); });
         },
         [mine] { return mine()->GetMineReports().size(); }});
    add({"Terrace16002States", 16002, [] { QZ_TerraceData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(0).u32(0);
             // Four u32 zeros, 16 bytes. The entries are equal, so they have to be stored by
             // position and not by id.
             list(f, n, [](WireFrame& e, uint16_t) { e.u32(0).u32(0).u32(0).u32(0); });
         },
         [] { return QZ_TerraceData::getInstance()->getCurrentInfoArray().size(); }});
    add({"Wanted17602Missions", 17602, [] { QZ_DataWanted::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u16(0).u16(0).u16(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 e.u16(i).u64(0).u16(0).u8(0);
                 emptyBlock(e);
                 // The numbers after the block belong to the mission, which comes to 45 bytes; the
                 // u16 written after the list does not.
                 e.u32(0).u16(0).u16(0);
             });
             f.u16(0);
         },
         [] { return count(QZ_DataWanted::getInstance()->getTaskList()); }});

    // --- shop, social, red cliff, items, login, role
    add({"Box12008Boxes", 12008, [] { QZ_ShopManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // 18 bytes of fixed fields with no header before the list.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u16(i).u32(0).u32(0).u32(0).u32(0); });
         },
         [] { return count(QZ_ShopManager::getInstance()->getBoxArray()); }});
    add({"Friend11702Friends", 11702, [] { QZ_FriendManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1);
             // 23 bytes. Borrowing the 24 bytes of the Gift16506 entry as a bound would allow 920
             // / 24 = 38 friends.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u32(i).u8(0).u8(0).u8(0).str("").u64(0).u32(0).str(""); });
         },
         [] { return count(QZ_FriendManager::getInstance()->getFriendList()); }});
    add({"Charts15108Tiers", 15108, [] { QZ_ChartsManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             // The type sent here must be the one given to getRewardListByType below, since the
             // tiers are looked up under it.
             f.u32(101);
             list(f, n, [](WireFrame& e, uint16_t) {
                 e.u32(0).u32(0);
                 emptyBlock(e);
             });
         },
         [] { return QZ_ChartsManager::getInstance()->getRewardListByType(101).size(); }});
    auto world = [] { return QZ_WorldWarData::getInstance(); };
    // A stake is one u32. The three rows on this manager fill different lists, so a wrong getter
    // would show as a wrong count.
    add({"WorldWar14614Stakes", 14614, [world] { world(); },
         [](WireFrame& f, uint16_t n) {
             f.u32(0).u8(0).u32(0).u32(0);
             list(f, n, [](WireFrame& e, uint16_t i) { e.u32(i); });
         },
         [world] { return world()->getGuessStakes().size(); }});
    add({"WorldWar14624SelfRecords", 14624, [world] { world(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t) { e.u8(0).u8(0).str("").u16(0).u64(0).u32(0); });
         },
         [world] { return count(world()->getSelfRecords()); }});
    add({"WorldWar14626Records", 14626, [world] { world(); },
         [](WireFrame& f, uint16_t n) {
             // 25 bytes, against 18 for the self records above.
             list(f, n, [](WireFrame& e, uint16_t) { e.u8(0).str("").str("").u16(0).u16(0).u64(0).u32(0).u16(0).u16(0); });
         },
         [world] { return count(world()->getWarRecords()); }});
    auto cliff = [] { return QZ_DataRedCliff::getInstance(); };
    add({"RedCliff16418Ships", 16418, [cliff] { cliff(); },
         [](WireFrame& f, uint16_t n) {
             f.u16(0).u16(0).u16(0).u16(0).u64(0).u64(0).u16(0);
             list(f, n, [](WireFrame& e, uint16_t i) {
                 // 43 bytes for a ship with no name, with ids from 1000 to 1039.
                 e.u32(1000u + i).str("").u16(0).u8(0).u8(0).u16(0).u16(0).u64(0).u64(0).u16(0).u64(0).u8(0).u16(0);
             });
             f.u8(0).u8(0);
         },
         [cliff] { return count(cliff()->getShipList()); }});
    add({"Bag10602Items", 10602, [] { ItemManager::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u8(1).u8(1);
             // 20 bytes, with a 64-bit id that sets the items apart.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u64(1000u + i).u16(0).u8(0).u8(0).u16(1).u32(0).u16(0); });
         },
         [] { return count(ItemManager::getInstance()->getItemDataArray()); }});
    add({"Gems16202Inlaid", 16202, [] { QZ_PreciousData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             list(f, n, [](WireFrame& e, uint16_t i) { e.u64(1000u + i).u64(0).u8(0); });
             // Three bytes end the reply, fewer than one 17-byte gem entry.
             f.u16(0).u8(0);
         },
         [] { return QZ_PreciousData::getInstance()->getPreciousInfoArray().size(); }});
    add({"Notice10303Notices", 10303, [] { QZ_PublicNoticeData::getInstance(); },
         [](WireFrame& f, uint16_t n) {
             f.u16(0);
             // The ids run from 1 to 40, and with both texts empty a notice is 8 bytes.
             list(f, n, [](WireFrame& e, uint16_t i) { e.u32(1u + i).str("").str(""); });
         },
         [] { return QZ_PublicNoticeData::getInstance()->getNoticeCount(); },
         [] { QZ_PublicNoticeData::destroyInstance(); }});
    // Built as a named variable so that entries can be changed without writing out a drop. A code
    // is a single byte, so its bound is the smallest there is: a bound of 2 would let 9 / 2 = 4
    // codes through.
    ListReader settings{"Settings10125Codes", 10125, [] { QZ_RoleData::getInstance(); },
                        [](WireFrame& f, uint16_t n) { list(f, n, [](WireFrame& e, uint16_t i) { e.u8(static_cast<uint8_t>(i)); }); },
                        [] { return size_t(QZ_RoleData::getInstance()->getSettinglength()); }};
    settings.entries = 9;  // the settings hold nine codes
    add(settings);
    return rows;
}

// The fixture supplies wire() and dispatch(), and the parameter interface supplies the row through
// GetParam().
class ListReadersTest : public testsupport::GameScreenFixture, public ::testing::WithParamInterface<ListReader> {
protected:
    void TearDown() override {
        // Goes before the base TearDown, so that the manager is dropped while what the fixture set
        // up is still there.
        GetParam().drop();
        GameScreenFixture::TearDown();
    }
};

TEST_P(ListReadersTest, SmallestEntries_AreAllStored) {
    const ListReader& c = GetParam();
    // The order counts from here on: manager first, then the frame filled and pushed, then the
    // dispatch that lets the reader run, and the count last.
    c.make();
    WireFrame f = wire().reply(c.number);
    c.write(f, c.entries);
    f.push();
    dispatch();
    // An exact match, so a list that is too long fails as well, for example when a single row sent
    // outside the list is added to it.
    EXPECT_EQ(c.stored(), c.entries);
}

// The generator puts the row's name in place of an index, giving names such as
// Replies/ListReadersTest.SmallestEntries_AreAllStored/Garrison16109Replays, so one reader can be
// run with a filter.
INSTANTIATE_TEST_SUITE_P(Replies, ListReadersTest, ::testing::ValuesIn(readers()),
                         [](const ::testing::TestParamInfo<ListReader>& info) { return info.param.name; });

}  // namespace
