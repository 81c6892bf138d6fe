// Random bytes as each table and file the event manager reads when it is made: the floor-climbing
// dungeons and star rewards, the Changban chain and the first boss's local report file; then the
// look-ups and a save of both reports. The first byte picks the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/AutoreleasePool.h"

namespace {
std::string g_res;
std::string g_writable;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_event_tables_", "xml");
        g_writable = engine::FileUtils::getInstance()->getWritablePath();
        QZ_ServerList::setNowServerID(3);
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    const std::string files[] = {g_res + "xml/huarong_dungeon.xml", g_res + "xml/huarong_star_reward.xml",
                                 g_res + "xml/changbanpo_dungeon.xml", g_writable + "3servereventrank1.xml"};
    const std::string& file = files[data[0] % 4];
    fuzzsupport::writeFile(file, data + 1, size - 1);
    QZ_EventManager* events = QZ_EventManager::getInstence();
    QZ_EventData2* climb = events->getClimb();
    for (int row = -1; row <= 4; ++row) climb->getReward(row, row * 3);
    climb->getDungeonByID(static_cast<uint16_t>(size));
    events->getCBDDungeonByID(static_cast<uint16_t>(size));
    events->saveEvent();
    QZ_EventManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    engine::FileUtils::removeFile(file);
    engine::FileUtils::removeFile(g_writable + "3servereventrank1.xb");
    engine::FileUtils::removeFile(g_writable + "3servereventrank2.xb");
    return 0;
}
