// Random bodies for the palace treasure's replies and pushes in random sequences, heard by its
// screens: each input opens the entrance with its difficulty popup, the main screen with its map
// and general icons, a chapter screen with its dungeon cells, the proficiency grid and the win-box
// screen with its rows over one running scene, then hands every message to the registry, which
// gives it to the manager first and then to the screens' registrations (popups, relayouts and
// rebuilt cells among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattle.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureLevelSelect.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureReward.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void openScreens(uint8_t chapter) {
    QZ_LayerWindow* host = fuzzsupport::hostWindow();
    if (QZ_LayerPalaceTreasureEntrance* entrance = QZ_LayerPalaceTreasureEntrance::create()) {
        host->pushLayer(entrance, false);
        entrance->pushLayer(QZ_LayerPalaceTreasureLevelSelect::create(), false);
    }
    QZ_LayerWindow* other = fuzzsupport::hostWindow();
    QZ_LayerPalaceTreasureMain* main = QZ_LayerPalaceTreasureMain::create();
    if (!main) return;
    other->pushLayer(main, false);
    main->pushLayer(QZ_LayerPalaceTreasureBattle::create(chapter % 4), false);
    main->pushLayer(QZ_LayerPalaceTreasureEnhance::create(), false);
    main->pushLayer(QZ_LayerPalaceTreasureReward::create(), false);
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_ManagerPalaceTreasure::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers =
        fuzzsupport::screenSetUp("qz_fuzz_palace_screens_",
            [] { return QZ_ManagerPalaceTreasure::getInstance()->getReplyNumbers(); }, teardown);
    if (size < 2 || size > 60000) return 0;
    fuzzsupport::runScene(true);
    QZ_ManagerPalaceTreasure::getInstance();  // registered before the screens, as the loading makes it
    openScreens(data[0]);
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers, [](size_t) {
        engine::Director::getInstance()->mainLoop();  // one frame more than the registry runs
    });
    teardown();
    return 0;
}
