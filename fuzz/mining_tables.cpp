// Random bytes as each table the mining and terrace data read when they are made: the mine table
// and the peri, favour-cost and skill tables; then the look-ups the screens make. The first byte
// picks the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "engine/AutoreleasePool.h"

namespace {
std::string g_res;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_mining_tables_", "xml/mine_data");
        engine::FileUtils::createDirectories(g_res + "xml/treeace");
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    const std::string files[] = {g_res + "xml/mine_data/mine.xml", g_res + "xml/treeace/peri.xml",
                                 g_res + "xml/treeace/favor_cost.xml", g_res + "xml/treeace/treeaceskill.xml"};
    const std::string& file = files[data[0] % 4];
    fuzzsupport::writeFile(file, data + 1, size - 1);
    QZ_MiningDataManager* mining = QZ_MiningDataManager::getInstance();
    for (const auto& row : mining->GetMineTempleteMap()) mining->GetMineTemplete(row.first);
    QZ_TerraceData* terrace = QZ_TerraceData::getInstance();
    for (int page = 0; page <= terrace->getPeriNum() + 1; ++page) {
        periTemplete* t = terrace->getPeriTempleteByPage(page);
        if (t) t->getLevelTempleteByLv(page);
    }
    terrace->getPeriMaxLv();
    terrace->getPeriSkillDesc(static_cast<uint32_t>(size));
    QZ_MiningDataManager::destroyInstance();
    QZ_TerraceData::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    engine::FileUtils::removeFile(file);
    return 0;
}
