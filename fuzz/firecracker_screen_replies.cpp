// Random bodies for the firecracker replies (13102, 13104, 13107, 13109, 13112), read by the
// manager and then by the event page inside a hub on the running scene over the shipped layouts
// (its popups pushed or added to the hub as they come). The first byte picks the message, a 16-bit
// length the body's size; several messages per input, and each input ends with drawn frames and a
// count-down tick.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_MainLayerFireCracker.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {13102, 13104, 13107, 13109, 13112};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_firecracker_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_FireCrackerManager* manager = QZ_FireCrackerManager::getInstance();
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    if (hub) scene->addChild(hub);
    QZ_MainLayerFireCracker* page = QZ_MainLayerFireCracker::create();
    if (page) {
        page->retain();
        if (hub) hub->addChild(page);
        page->onRankbarClick(nullptr, 0);  // registers the rank reply
    }
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* response) {
        manager->onServerMsgRecv(nullptr, response);
        if (page) page->onServerMsgRecv(nullptr, response);
    });
    if (page) page->updateTime(1.0f);
    fuzzsupport::frames(4);
    engine::safeRelease(page);
    engine::Director::getInstance()->reset();
    QZ_FireCrackerManager::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
