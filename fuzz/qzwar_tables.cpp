// The kingdom war's city or boss table from the fuzzer, then the manager's table look-ups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "engine/AutoreleasePool.h"

// An odd first byte writes the rest as the boss table, an even one as the city table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string res = fuzzsupport::tableRoot("qz_fuzz_qzwar_tables_", "xml");
    if (size < 1 || size > 1u << 16) return 0;
    fuzzsupport::writeFile(res + (data[0] % 2 ? "xml/qzwar_boss.xml" : "xml/qzwar_city.xml"), data + 1, size - 1);
    // Created after the file is written and destroyed at the end, so each input's look-ups run on
    // a manager made over its own table.
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    for (const auto& [id, city] : war->getCityConfigs())
        for (int32_t other : city.arround) war->isCityNearby(id, other);
    war->getBossConfig(1);
    QZ_QZWarData::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
