// One of the guild tables from the fuzzer (plain file), then the manager that reads it and the
// look-ups over it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "engine/AutoreleasePool.h"

namespace {

// Turns one input into one table file, makes the four managers anew, queries each, then removes
// managers and file again. The first byte does double duty: modulo the table count it selects the
// path, and reduced by small moduli it supplies the look-up keys. The managers have to be
// destroyed at the end of each run, because a surviving instance would keep answering from an
// earlier table. This string is the root that every path is appended to, and it is set once.
std::string g_res;

// The position in this list is what the first byte selects, so inserting or reordering entries
// changes which table a stored input exercises. With 14 entries, byte 20 picks index 6, the
// station list.
const char* const kTables[] = {QZ_GuildDataManager::kLevelTable, QZ_GuildDataManager::kPositionTable,
                               QZ_GuildDataManager::kExperienceTable, QZ_GuildDataManager::kShipTable,
                               QZ_UnionBossData::kTable, QZ_UnionScienceData::kTable,
                               "xml/coalition_station/station_list.xml",
                               "xml/coalition_station/station_baseposition.xml",
                               "xml/coalition_station/station_bossposition.xml",
                               "xml/coalition_station/station_boss.xml",
                               "xml/coalition_station/station_chapterlist.xml",
                               "xml/coalition_station/station_chapterposition.xml",
                               "xml/coalition_station/station_practice.xml",
                               "xml/coalition_station/station_chapter_1.xml"};

}  // namespace

// The first byte picks the table (and the values the look-ups ask for); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (g_res = fuzzsupport::tableRoot("qz_fuzz_guild_tables_", "xml/coalition_station"), true);
    (void)ready;
    // At least one byte is needed for the selector; an input of exactly one byte writes an empty
    // table.
    if (size < 1 || size > 1u << 16) return 0;
    const char* table = kTables[data[0] % (sizeof(kTables) / sizeof(kTables[0]))];
    fuzzsupport::writeFile(g_res + table, data + 1, size - 1);

    // A byte of 200 asks for level 0 (200 % 8) and science 1003 (1001 + 200 % 9).
    int pick = data[0];
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    guild->getGuildMembersByLevel(pick % 8);
    guild->getGuildExperienceByLevel(pick % 8);
    guild->getOfficalPositionNameByID(pick % 4);
    guild->getShipTempleteById(pick % 5);
    QZ_UnionBossData* boss = QZ_UnionBossData::getInstance();
    boss->GetUnionBossTemplete(pick % 5, pick % 3);
    boss->GetLvVec(pick % 5);
    QZ_UnionScienceData* science = QZ_UnionScienceData::getInstance();
    science->getUnionScienceTemplete(static_cast<uint16_t>(pick % 4), static_cast<uint16_t>(1001 + pick % 9));
    science->getUnionScienceTempleteMaxLevel(static_cast<uint16_t>(1001 + pick % 9));
    QZ_GuildPillageData* pillage = QZ_GuildPillageData::getInstance();
    pillage->initDungeon(1);
    pillage->getForceTemplateByLevel(pick % 12);
    pillage->getForcePicByPicId(pick % 7);
    pillage->findLocationById(pick % 3, static_cast<uint32_t>(pick % 5));
    pillage->getPillageTemplateByType(static_cast<uint32_t>(pick % 4));
    pillage->getChapterTemplateById(static_cast<uint32_t>(pick % 3));
    pillage->getDungeonTemplateById(static_cast<uint32_t>(pick % 9));
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionScienceData::destoryInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_GuildDataManager::destroyInstance();
    // Follows the destroy calls, since flushing drops the registrations they cleared.
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    std::remove((g_res + table).c_str());
    return 0;
}
