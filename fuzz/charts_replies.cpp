// Random bodies for the charts replies (15103, 15106, 15108, 15111), in random sequences, so that
// lists and task slots left by one reach the next; afterwards every list and slot is walked.
#include <cstddef>
#include <cstdint>

#include "Game/Social/QZ_ChartsManager.h"
#include "engine/AutoreleasePool.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::tableRoot("qz_fuzz_charts_", "xml"), true);
    (void)ready;
    static const uint16_t kNumbers[] = {15103, 15106, 15108, 15111};
    QZ_ChartsManager* charts = QZ_ChartsManager::getInstance();
    fuzzsupport::forEachResponse(data, size, kNumbers, [charts](uint16_t, SocketResponse* r) {
        charts->onServerMsgRecv(nullptr, r);
    });
    uint64_t sum = 0;
    for (uint32_t type = 100; type <= 104; ++type) {
        for (ChartsData* d : charts->getChartsListByType(type)) sum += d->getDesId() + d->getPlayerName().size();
        for (ChartsReward* t : charts->getRewardListByType(type)) sum += t->getChartsReward() ? 1 : 0;
        sum += charts->getOwnRank(type);
    }
    for (int i = 0; i < QZ_ChartsManager::kCharts; ++i)
        if (ChartsTask* t = charts->getChartsTask(i)) sum += t->getTaskId() + (t->getTaskReward() ? 1 : 0);
    (void)sum;
    QZ_ChartsManager::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
