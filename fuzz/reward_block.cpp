// Reward blocks read back to back from random bytes, converted, merged and described.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Common/SerBuffer.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

// Up to four blocks share one buffer, each starting where the last stopped. The six-byte check
// bounds entries by input size: 20 bytes allow 3 entries (18), while 4 would need 24 and abort.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setConsoleLogging(false);
    if (size > 65535) return 0;
    SerBuffer b;
    b.Write(data, static_cast<uint32_t>(size));
    engine::Array* merged = engine::Array::create();
    for (int i = 0; i < 4 && b.Remaining() > 0; ++i) {
        QZ_RewardData* r = QZ_RewardData::create(&b);
        if (!r) std::abort();
        // Every entry took six bytes that were there.
        if ((r->getRewardItemsCount() + r->getRewardGersCount()) * 6u > size) std::abort();
        // Made anew for each block, so its count can be held against this block alone: 2 items and
        // 1 ger allow at most 8 values. merged instead gathers all blocks.
        engine::Array* values = engine::Array::create();
        r->convert2TemplateValueArray(values);
        if (values->count() > 5u + r->getRewardItemsCount() + r->getRewardGersCount()) std::abort();
        r->convert2TemplateValueArrayAndMerge(merged);
        std::vector<p_items> details;
        r->getAllItemsDetail(details);
        std::vector<PropInfo> props;
        r->getAllItemsPropInfo(props);
    }
    // Waits until after the loop because merged has to last through every block.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
