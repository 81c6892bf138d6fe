// Random bodies for the mammon offer's replies (15902, 15904), read by the store and then by its
// popup on the running scene over the shipped layouts. The first byte picks the message, a 16-bit
// length the body's size; several messages per input, and frames drawn after each so a draw and
// the count-down run between them.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Shop/QZ_LayerMammon.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
const uint16_t kNumbers[] = {15902, 15904};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_mammon_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_MammonData* store = QZ_MammonData::getInstance();
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene->addChild(base);
    QZ_LayerMammon* popup = QZ_LayerMammon::create();
    if (popup) {
        popup->retain();
        base->pushLayer(popup, false);
    }
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* response) {
        store->onServerMsgRecv(nullptr, response);
        if (popup) popup->onServerMsgRecv(nullptr, response);
        fuzzsupport::frames(4);
    });
    engine::safeRelease(popup);
    engine::Director::getInstance()->reset();
    QZ_MammonData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
