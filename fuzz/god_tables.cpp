// Random bytes as the challenge-god tables: the god dungeons (read by the manager as it is made)
// or the board; then the look-ups. The first byte picks the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "engine/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string kRes = [] {
        std::string res = fuzzsupport::tableRoot("qz_fuzz_god_tables_", "xml/chapter");
        engine::FileUtils::createDirectories(res + "xml/subsystem");
        return res;
    }();
    if (size < 1 || size > 60000) return 0;
    const std::string file = kRes + (data[0] % 2 ? QZ_GodDataManager::kBoardTable : QZ_GodDataManager::kDungeonTable);
    fuzzsupport::writeFile(file, data + 1, size - 1);
    QZ_GodDataManager* gods = QZ_GodDataManager::getInstance();
    gods->getGodDataByDungeonID(static_cast<uint16_t>(size));
    std::vector<QZ_GodDataManager::BoardEntry> board;
    QZ_GodDataManager::readBoard(QZ_GodDataManager::kBoardTable, board);
    for (const auto& e : board)
        if (e.slot() < 1 || e.slot() > 16) __builtin_trap();
    QZ_GodDataManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    engine::FileUtils::removeFile(file);
    return 0;
}
