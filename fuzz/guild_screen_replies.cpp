// Random bodies for the replies the guild's screens read, in random sequences: each input opens
// the guild list with a row, the hub (its buttons pressed, so it waits for their replies), the
// member screen, the request screen, both management popups, the notice, contribution and the
// log over one running scene, then hands every message to the registry, which gives it to the
// guild managers first and then to the screens, as the server's replies and pushes would come.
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
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/QZ_LayerGuild.h"
#include "Game/Guild/QZ_LayerGuildAgreeList.h"
#include "Game/Guild/QZ_LayerGuildContribution.h"
#include "Game/Guild/QZ_LayerGuildDeclaration.h"
#include "Game/Guild/QZ_LayerGuildLog.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_LayerGuildManager.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildMemberManager.h"
#include "Game/Guild/QZ_NodeGuildAskNumber.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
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

// The numbers the managers and the screens read.
std::vector<uint16_t> numbers() {
    std::vector<uint16_t> out = QZ_GuildDataManager::getInstance()->getReplyNumbers();
    for (uint16_t n : {uint16_t(10102), UnionShopMsg::kBuyNumReply, UnionShopMsg::kBuyReply, UnionShopMsg::kInfoReply,
                       UnionWarMsg::kFightInfoReply, UnionWarMsg::kFighterInfoReply, UnionWarMsg::kResultReply,
                       UnionScienceMsg::kInfoReply, UnionBossMsg::kBaseInfoReply, UnionStorageMsg::kInfoReply,
                       GuildMsg::kFightRankerListReply})
        out.push_back(n);
    return out;
}

void open(QZ_LayerWindow* host, QZ_LayerWindow* window) {
    if (window) host->pushLayer(window, false);
}

void openScreens() {
    QZ_RoleData::getInstance()->setUID(1);
    QZ_RoleData::getInstance()->setClan(1);
    auto* g = new QZ_GuildTemplete();
    g->setGuildID(5);
    QZ_GuildDataManager::getInstance()->getGuildListArray()->addObject(g);
    g->release();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene->addChild(host);
    open(host, QZ_LayerGuild::create(kmGuildPageList));
    QZ_NodeGuildAskNumber* row = QZ_NodeGuildAskNumber::create(g, true);
    open(host, row);
    QZ_RoleData::getInstance()->setClan(0);
    row->onJoinClick(nullptr, 0);
    row->onCancelJoinClick(nullptr, 0);
    QZ_RoleData::getInstance()->setClan(1);
    QZ_LayerGuildMain* hub = QZ_LayerGuildMain::create();
    open(host, hub);
    hub->onMemberlicked(nullptr);
    hub->onRankClicked(nullptr);
    hub->onStorageClicked(nullptr, 0);
    hub->onTechnologyClicked(nullptr, 0);
    hub->onSecretShopClicked(nullptr, 0);
    QZ_UnionStorageData::getInstance()->setStorageMaxLen(1);
    hub->onTranscriptClicked(nullptr, 0);
    open(host, QZ_LayerGuildMember::create(kmGuildPageActivity));
    open(host, QZ_LayerGuildAgreeList::create());
    open(host, QZ_LayerGuildMemberManager::create("a", 2));
    open(host, QZ_LayerGuildManager::create());
    open(host, QZ_LayerGuildDeclaration::create());
    open(host, QZ_LayerGuildContribution::create());
    open(host, QZ_LayerGuildLog::create());
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionStorageData::destoryInstance();
    QZ_UnionShopData::destoryInstance();
    QZ_UnionScienceData::destoryInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_UnionWarDataManager::destroyInstance();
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
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::makeTempFolder("qz_fuzz_guild_screens_"));
        engine::FileUtils::getInstance()->setResourceRoot(fuzzsupport::shippedResources());
        SocketConnection::get().setSendHook([](SocketRequest*) {});
        QZ_GameLoaders::registerAll();
        std::vector<uint16_t> n = numbers();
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
        director->mainLoop();  // redraws, closes and pushes take effect
    });
    teardown();
    return 0;
}
