// One of the line-up's or the talents' tables from the fuzzer (plain file), then the line-up and
// the talent data built over it and the look-ups that read the tables.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

std::string g_res;

const char* const kTables[] = {"xml/item/LiBoxTemlete.xml",        "xml/item/ger_assistant.xml",
                               "xml/item/ger_assistant_lock.xml",   "xml/item/ger_assistant_skill.xml",
                               "xml/item/ger_assistant_destiny.xml", "xml/ger_fightNum_to_buff.xml",
                               "xml/general_backup.xml",             "xml/activate_cost.xml",
                               "xml/pic_level.xml"};

}  // namespace

// The first byte picks the table (and the values the look-ups ask for); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (g_res = fuzzsupport::tableRoot("qz_fuzz_team_tables_", "xml/item"), true);
    (void)ready;
    if (size < 1 || size > 1u << 16) return 0;
    const size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
    const char* table = kTables[data[0] % kCount];
    fuzzsupport::writeFile(g_res + table, data + 1, size - 1);

    uint8_t pick = data[0];
    QZ_TeamData* team = QZ_TeamData::getInstance();
    team->getLiBoxTemleteByID(pick);
    team->getGerAssisSkillConfigByID(pick);
    team->getCostByLockNum(pick % 8);
    team->getGerAssisSkillLevelByItemRank(pick);
    team->getGerAssisActiveDestinyNumberByItemRank(pick);
    team->getFightPowerToAddByFightPower(pick * 1000u);
    team->getIsLockedByValue(pick % 10, pick);
    team->getLieutenantData(pick % 9)->isActive();
    QZ_MajestyData* majesty = QZ_MajestyData::getInstance();
    majesty->getPageTempleteById(pick);
    majesty->getLevelInfoByIdAndLevel(pick, pick % 10);
    majesty->getTalentIdByPos(pick % 7);
    majesty->getPicById(pick);
    majesty->getNowTalentMaxLv();
    QZ_TeamData::destroyInstance();
    QZ_MajestyData::destroyInstance();
    ItemManager::destroyInstance();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    remove((g_res + table).c_str());
    return 0;
}
