// Random bodies for the king treasure-house replies (13003, 13007, 13010, 13012, 13014, 13017,
// 13019, 13021, 13024, 13026), read by the manager and then by the event page inside a hub on the
// running scene over the shipped layouts (its runner, skip and popups as they come). The first byte
// picks the message, a 16-bit length the body's size; several messages per input, and each input
// ends with drawn frames, a skip and a count-down tick.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventKingTreasure.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {13003, 13007, 13010, 13012, 13014, 13017, 13019, 13021, 13024, 13026};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_king_treasure_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_KingTreasuresEventManager* manager = QZ_KingTreasuresEventManager::getInstance();
    QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
    if (hub) scene->addChild(hub);
    QZ_LayerEventKingTreasure* page = QZ_LayerEventKingTreasure::create();
    if (page) {
        page->retain();
        if (hub) hub->addChild(page);
        page->onRankBarClicked(nullptr);  // registers the rank reply
    }
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t, SocketResponse* response) {
        manager->onServerMsgRecv(nullptr, response);
        if (page) page->onServerMsgRecv(nullptr, response);
    });
    fuzzsupport::frames(4);
    if (page) {
        page->onPassAnimationClick(nullptr);
        page->onTreasureBox3Clicked(nullptr);
        page->updateEndTime(1.0f);
    }
    fuzzsupport::frames(2);
    engine::safeRelease(page);
    engine::Director::getInstance()->reset();
    QZ_KingTreasuresEventManager::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
