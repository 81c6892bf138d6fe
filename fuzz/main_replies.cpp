// Random bodies for the main scene's replies (daily draw 11006, invitation code 11821, boss push
// 12501) and every number the main layer registers, in random sequences on one running main scene.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/MainIds.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void setUp() {
    fuzzsupport::shippedScreens("qz_fuzz_main_");
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(QZ_SceneMain::scene());
    director->mainLoop();  // the scene runs from its first frame on
    engine::AutoreleasePool::getInstance()->clear();
}

const std::vector<uint16_t>& sceneNumbers() {
    static const std::vector<uint16_t> numbers = {MainIds::kDailyDrawReply, MainIds::kInviteCodeReply,
                                                  MainIds::kBossStatePush};
    return numbers;
}

}  // namespace

// The scene keeps what the replies open (boxes, rows) from one input to the next on purpose; the
// per-input leak scan would take most of the time.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) std::abort();  // the shipped layouts did not load
    if (size == 0) return 0;
    ItemManager::getInstance()->setGetDailyType(data[0] & 1);
    const std::vector<uint16_t>& layerNumbers = QZ_LayerMain::registeredNumbers();
    const size_t targets = sceneNumbers().size() + layerNumbers.size();
    fuzzsupport::forEachMessage(data + 1, size - 1, targets, [&](size_t target, const uint8_t* body, size_t length) {
        bool scene = target < sceneNumbers().size();
        uint16_t number = scene ? sceneNumbers()[target] : layerNumbers[target - sceneNumbers().size()];
        SocketResponse* r = fuzzsupport::response(number, body, length);
        if (scene)
            main->onServerMsgRecv(nullptr, r);
        else if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain()))
            layer->onServerMsgRecv(nullptr, r);
        r->release();
    });
    // The boxes and toasts the replies showed, and the service's call record, go between inputs.
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    message->removeALLMessage();
    message->clearCalls();
    main->getRewardRows()->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
