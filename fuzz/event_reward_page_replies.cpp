// Random bodies for the prayer page's, the two ranking pages' and the seven-day page's replies, through the registry
// (the managers first, then the pages), on the shipped layouts; the pages redraw each frame.
// The first byte of each message picks the number, the rest is its body.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "Game/Activity/QZ_LayerLevelMatch.h"
#include "Game/Activity/QZ_LayerLimitTimeGod.h"
#include "Game/Activity/QZ_LayerPowerMatch.h"
#include "Game/Activity/QZ_LayerSevenConsume.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr uint16_t kNumbers[] = {14402, 14404, 14406, 14408, 14412, 14414, 11960, 11963, 11965, 11968,
                               14802, 14807, 14809};

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_LimitTimeGodData::destroyInstance();
    QZ_LevelMatchManager::destroy();
    QZ_PowerMatchManager::destroy();
    QZ_SevenConsumeManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kReady = (fuzzsupport::shippedScreens("qz_fuzz_event_reward_pages_"), true);
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_LimitTimeGodData::getInstance();
    QZ_LevelMatchManager::getInstance();
    QZ_PowerMatchManager::getInstance();
    QZ_SevenConsumeManager::getInstance();
    for (engine::Node* page : {static_cast<engine::Node*>(QZ_LayerLimitTimeGod::create()),
                               static_cast<engine::Node*>(QZ_LayerLevelMatch::create(0)),
                               static_cast<engine::Node*>(QZ_LayerPowerMatch::create(0)),
                               static_cast<engine::Node*>(QZ_LayerSevenConsume::create())})
        if (page) scene->addChild(page);
    engine::Director::getInstance()->mainLoop();
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers);
    teardown();
    return 0;
}
