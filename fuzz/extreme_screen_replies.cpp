// Random bodies for the extreme challenge's replies and pushes in random sequences, heard by its
// screens: each input opens the main screen (its win-box cells) and a box popup over one running
// scene, then hands every message to the registry, which gives it to the manager first and then
// to the screens' registrations (overlay, lists, rewards, fights and box state among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/Arena/QZ_NodeExtremeWinBoxReward.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void openScreens(uint8_t popupPos) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene->addChild(host);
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
    QZ_Message::purge();
    QZ_PlaceholderWindow::clearOpened();
    SocketManager::getInstance()->flush();
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        engine::setConsoleLogging(false);
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::makeTempFolder("qz_fuzz_extreme_screens_"));
        engine::FileUtils::getInstance()->setResourceRoot(fuzzsupport::shippedResources());
        SocketConnection::get().setSendHook([](SocketRequest*) {});
        QZ_GameLoaders::registerAll();
        std::vector<uint16_t> n = QZ_DataExtreme::getInstance()->getReplyNumbers();
        teardown();
        return n;
    }();
    if (size < 2 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    QZ_DataExtreme::getInstance();  // registered before the screens, as the loading makes it
    openScreens(data[0]);
    fuzzsupport::forEachMessage(data + 1, size - 1, kNumbers.size(), [](size_t index, const uint8_t* body, size_t length) {
        fuzzsupport::throughRegistry(kNumbers[index], body, length);
    });
    teardown();
    return 0;
}
