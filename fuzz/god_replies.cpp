// Random bodies for the challenge-god replies (12702, 12704, 12706, 12709) dispatched through the
// socket manager over the shipped layouts, to the main screen with its ready popup open; each
// challenge reply goes after its button is pressed, so the popup hears it. Each message is
// followed by a frame, so pushed fight scenes and the ten-times run take effect before the next.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/Campaign/QZ_LayerGodReady.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {12702, 12704, 12706, 12709};

void teardown() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_GodDataManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    QZ_GerManager::destroyInstance();
    fuzzsupport::destroyPlayerStores();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool kReady = (fuzzsupport::shippedScreens("qz_fuzz_god_replies_"), true);
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    fuzzsupport::runScene(true);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setChallengeGodTimes(20);
    role->setChallengeFreeTimes(data[0] & 15);
    role->setChallengeGerPos(static_cast<uint8_t>(data[0] >> 4));
    QZ_ChallengeGodMain* main = QZ_ChallengeGodMain::create();
    if (main) {
        main->retain();
        director->getRunningScene()->addChild(main);
        main->goChallengeReadyLayer(10001);
    }
    director->mainLoop();
    fuzzsupport::forEachMessage(data + 1, size - 1, 4, [main](size_t index, const uint8_t* body, size_t length) {
        auto* popup = main ? dynamic_cast<QZ_LayerGodReady*>(main->getSubLayer()) : nullptr;
        if (popup && kNumbers[index] == 12706) popup->onChallengeOnceClicked(nullptr);
        if (popup && kNumbers[index] == 12709) popup->onChallengeTenthClicked(nullptr);
        fuzzsupport::throughRegistry(kNumbers[index], body, length);
    });
    if (main) main->release();
    teardown();
    return 0;
}
