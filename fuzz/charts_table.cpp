// Random bytes as the charts task table "xml/chartstask.xml", read as the charts manager is made;
// then every row's look-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "engine/AutoreleasePool.h"

// Writes the whole input as the task table, builds the manager over it and asks for ids 0 to 63,
// trapping if a template comes back under another id. The file must be written before
// getInstance(), and the manager is destroyed at the end so that the next input's table is read
// anew.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string kRes = fuzzsupport::tableRoot("qz_fuzz_charts_table_", "xml");
    if (size > 60000) return 0;
    fuzzsupport::writeFile(kRes + "xml/chartstask.xml", data, size);
    QZ_ChartsManager* charts = QZ_ChartsManager::getInstance();
    uint64_t sum = 0;
    for (uint32_t id = 0; id < 64; ++id)
        if (ChartsTaskTemplate* t = charts->getChartsTaskTemplateByTaskId(id)) {
            if (t->getChartsId() != id) __builtin_trap();
            for (RewardTempleteValue* v : t->getRewards()) sum += v->getNumber();
            sum += t->taskDec.size();
        }
    (void)sum;
    QZ_ChartsManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
