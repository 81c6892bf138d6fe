// Random bodies for the garrison's replies and push in random sequences, heard by its screens:
// each input opens the main screen (with its map), the boss screen, the damage ranking, the
// chapter screen, the ranks and a rob confirmation over one running scene, then hands every
// message to the registry, which gives it to the store first and then to the screens' delegates
// and registrations (the rob, boss and chapter fights, pushes and rewards among them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Guild/PillageMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerPillageBossDamage.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/Guild/QZ_LayerPillageRank.h"
#include "Game/Guild/QZ_NodePillageBoss.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void open(QZ_LayerWindow* host, QZ_LayerWindow* window) {
    if (window) host->pushLayer(window, false);
}

void openScreens() {
    QZ_RoleData::getInstance()->setUID(1);
    QZ_RoleData::getInstance()->setClan(1);
    QZ_GuildPillageData* store = QZ_GuildPillageData::getInstance();
    store->setstage(PillageMsg::kBattleStage);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene->addChild(host);
    QZ_LayerPillageBackground* main = QZ_LayerPillageBackground::create();
    open(host, main);
    if (main) {
        open(main, QZ_NodePillageBoss::create());
        open(main, QZ_LayerPillageDungeon::create(store->getChapterTemplateById(1), QZ_LayerPillageDungeon::kType));
    }
    open(host, QZ_LayerPillageBossDamage::create());
    open(host, QZ_LayerPillageRank::create());
    QZ_NodePillageConfirm::m_sNodeCount = 0;
    open(host, QZ_NodePillageConfirm::create(1));
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_GuildDataManager::destroyInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    ItemManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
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
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::makeTempFolder("qz_fuzz_garrison_screens_"));
        engine::FileUtils::getInstance()->setResourceRoot(fuzzsupport::shippedResources());
        SocketConnection::get().setSendHook([](SocketRequest*) {});
        QZ_GameLoaders::registerAll();
        std::vector<uint16_t> n = QZ_GuildPillageData::getInstance()->getReplyNumbers();
        teardown();
        return n;
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    openScreens();
    fuzzsupport::forEachMessage(data, size, kNumbers.size(), [director](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* r = fuzzsupport::response(kNumbers[index], body, length);
        SocketManager::getInstance()->Receiver(nullptr, r);
        r->release();
        while (SocketManager::getInstance()->queuedResponses() > 0) SocketManager::getInstance()->dispatchResponseCallbacks(0);
        director->mainLoop();
    });
    teardown();
    return 0;
}
