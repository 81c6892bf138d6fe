// Random bodies for the anniversary replies and pushes (17502 to 17817), read by its manager; the
// open list and the red dot are asked after each. The first byte picks the message, a 16-bit
// length the body's size; several messages per input.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"

namespace {
const uint16_t kNumbers[] = {17502, 17504, 17507, 17802, 17804, 17806, 17807, 17810, 17812, 17814, 17816, 17817};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_anniversary_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    QZ_DataAnniversary* manager = QZ_DataAnniversary::getInstance();
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* response) {
        manager->onServerMsgRecv(nullptr, response);
        manager->refreshActivityArray();
        manager->checkRedPackage();
        if (manager->activityArray->count() > 4) __builtin_trap();
    });
    QZ_DataAnniversary::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
