// Random bodies for the extreme challenge's replies and pushes in random sequences, heard by its
// screens: each input opens the main screen (its win-box cells) and a box popup over one running
// scene, then hands every message to the registry, which gives it to the manager first and then
// to the screens' registrations (overlay, lists, rewards, fights and box state among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/Arena/QZ_NodeExtremeWinBoxReward.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void openScreens(uint8_t popupPos) {
    QZ_LayerWindow* host = fuzzsupport::hostWindow();
    QZ_LayerExtremeMain* main = QZ_LayerExtremeMain::create();
    if (!main) return;
    host->pushLayer(main, false);
    QZ_NodeExtremeWinBoxReward* popup = QZ_NodeExtremeWinBoxReward::create();
    if (!popup) return;
    popup->setBoxPos(popupPos % 6, kBoxLocked);
    main->pushLayer(popup, false);
    main->setHaveWinRewardNode(true);
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_DataExtreme::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers =
        fuzzsupport::screenSetUp("qz_fuzz_extreme_screens_",
            [] { return QZ_DataExtreme::getInstance()->getReplyNumbers(); }, teardown);
    if (size < 2 || size > 60000) return 0;
    fuzzsupport::runScene(true);
    QZ_DataExtreme::getInstance();  // registered before the screens, as the loading makes it
    openScreens(data[0]);
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers);
    teardown();
    return 0;
}
