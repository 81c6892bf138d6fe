// Random bodies for the buy-back and offline-reward replies (15502, 15506, 15508), read by the
// explore manager and then by the buy-back list open on the running scene over the shipped
// table and layouts (its popups pushed as they come). The first byte picks the message, a 16-bit
// length the body's size; several messages per input, so one reply's order and flags reach the
// next, and each input ends with a drawn frame.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Campaign/QZ_LayerExplore.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {15502, 15506, 15508};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_buyback_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    ExploreManager* manager = ExploreManager::getInstance();
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene->addChild(base);
    QZ_LayerExplore* list = QZ_LayerExplore::create();
    if (list) {
        list->retain();
        base->pushLayer(list, false);
    }
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* response) {
        manager->onServerMsgRecv(nullptr, response);
        if (list) list->onServerMsgRecv(nullptr, response);
        // What the list reads after each reply.
        for (uint16_t i = 0; i < manager->getDataLength(); ++i)
            if (!manager->getDataByIndex(i) || !manager->getDataByIndex(i)->isBuyable()) __builtin_trap();
    });
    engine::Director::getInstance()->mainLoop();
    engine::safeRelease(list);
    engine::Director::getInstance()->reset();
    ExploreManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
