// Random bodies for the mammon offer's replies (15902, 15904), read by the store and then by its
// popup on the running scene over the shipped layouts. The first byte picks the message, a 16-bit
// length the body's size; several messages per input, and frames drawn after each so a draw and
// the count-down run between them.
#include <cstddef>
#include <cstdint>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Shop/QZ_LayerMammon.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
const uint16_t kNumbers[] = {15902, 15904};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzzsupport::shippedScreens("qz_fuzz_mammon_");
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    QZ_MammonData* store = QZ_MammonData::getInstance();
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene->addChild(base);
    QZ_LayerMammon* popup = QZ_LayerMammon::create();
    if (popup) {
        popup->retain();
        base->pushLayer(popup, false);
    }
    const size_t kCount = sizeof(kNumbers) / sizeof(kNumbers[0]);
    fuzzsupport::forEachMessage(data, size, kCount, [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* response = fuzzsupport::response(kNumbers[index], body, length);
        store->onServerMsgRecv(nullptr, response);
        if (popup) popup->onServerMsgRecv(nullptr, response);
        response->release();
        for (int i = 0; i < 4; ++i) engine::Director::getInstance()->mainLoop();
    });
    engine::safeRelease(popup);
    engine::Director::getInstance()->reset();
    QZ_MammonData::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
