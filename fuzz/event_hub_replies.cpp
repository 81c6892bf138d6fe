// Random bodies for the all-events hub's, the activity buttons' and the coin, energy and emperor
// pages' replies in random sequences: each input opens a money-event hub and a static hub with the
// group-2 pages and their buttons, then hands every message to the registry, which gives it to
// the managers first (the money events, the role) and then to the screens. The first byte of each
// message picks the number, the rest is its body.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventBtn.h"
#include "Game/Activity/QZ_LayerEventChangeCoin.h"
#include "Game/Activity/QZ_LayerEventEmperor.h"
#include "Game/Activity/QZ_LayerEventRecoveryEnergy.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
constexpr uint16_t kNumbers[] = {11902, 11911, 11944, 10127, 11946, 11948, 11950,
                                 10106, 10129, 10132, 10109, 10111, 13302, 11940};

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_ActivityData::destroyInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_GerManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kReady = (fuzzsupport::shippedScreens("qz_fuzz_event_hub_replies_"), true);
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_RoleData::getInstance();
    QZ_MoneyEevntManager::getInstance();
    if (QZ_LayerAllEvent* money = QZ_LayerAllEvent::create(0, true)) scene->addChild(money);
    if (QZ_LayerAllEvent* pages = QZ_LayerAllEvent::create(0, false)) {
        QZ_ActivityData::getInstance()->refreshLayerWindowByType(2, pages);
        pages->onResetWnd();
        scene->addChild(pages);
    }
    scene->addChild(QZ_LayerEventEmperor::create());
    engine::Director::getInstance()->mainLoop();
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers);
    // The buttons and pages drawn again from what the replies left.
    for (int i = -1; i < 6; ++i) {
        if (QZ_LayerEventBtn* b = QZ_LayerEventBtn::create(i, 0, 1)) scene->addChild(b);
        if (QZ_LayerEventBtn* b = QZ_LayerEventBtn::create(i, 4, 1)) scene->addChild(b);
    }
    engine::Director::getInstance()->mainLoop();
    teardown();
    return 0;
}
