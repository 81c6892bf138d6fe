// Random bodies for every reply and push of the kingdom war in random sequences, through the
// manager's registry handler.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::tableRoot("qz_fuzz_qzwar_", "xml"), true);
    (void)ready;
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    fuzzsupport::forEachOwnReply(war, data, size, [war] {
        int32_t pos = 0;
        war->getMyTargetCityAndPos(&pos);
        for (const auto& m : war->getMyReplays()) war->getRecordInfo(m.replay_id);
    });
    QZ_QZWarData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
