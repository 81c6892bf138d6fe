// Random bodies for the replies and pushes the guild war, boss and service screens read, in
// random sequences: each input opens the sign-up, the war map, a fighter detail, the fight result,
// the boss hub, battle and popups, science, the secret shop, the storage and its applicants, the
// shipyard and the daily reward over one running scene, then hands every message to the registry
// (the managers first, then the screens) and presses the screens' main buttons after each.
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
#include "Game/Guild/QZ_LayerCoalitionScience.h"
#include "Game/Guild/QZ_LayerCoalitionScienceUp.h"
#include "Game/Guild/QZ_LayerGuildDailyReward.h"
#include "Game/Guild/QZ_LayerResultUnionWar.h"
#include "Game/Guild/QZ_LayerShipyard.h"
#include "Game/Guild/QZ_LayerUnionBoss.h"
#include "Game/Guild/QZ_LayerUnionBossBattle.h"
#include "Game/Guild/QZ_LayerUnionBossDrop.h"
#include "Game/Guild/QZ_LayerUnionBossLvUp.h"
#include "Game/Guild/QZ_LayerUnionBossSetTime.h"
#include "Game/Guild/QZ_LayerUnionFightDetail.h"
#include "Game/Guild/QZ_LayerUnionSecretShop.h"
#include "Game/Guild/QZ_LayerUnionStorage.h"
#include "Game/Guild/QZ_LayerUnionWar.h"
#include "Game/Guild/QZ_LayerUnionWarMain.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const std::vector<uint16_t> kNumbers = {
    UnionWarMsg::kFightInfoReply, UnionWarMsg::kSignReply,      UnionWarMsg::kFighterInfoReply,
    UnionWarMsg::kAttackReply,    UnionWarMsg::kResultReply,    UnionWarMsg::kRecordListReply,
    UnionWarMsg::kFighterHistoryReply, UnionWarMsg::kUpdateStar, UnionWarMsg::kSignState,
    UnionBossMsg::kBaseInfoReply, UnionBossMsg::kAttackReply,   UnionBossMsg::kHatchEggReply,
    UnionBossMsg::kFeedBossReply, UnionBossMsg::kSetBossTimeReply, UnionBossMsg::kBossOut,
    UnionBossMsg::kBossBorn,      UnionBossMsg::kGetRankReply,  UnionBossMsg::kMemberAttack,
    UnionBossMsg::kBossDead,      UnionBossMsg::kBossTimeSet,   UnionBossMsg::kBossStateChange,
    UnionScienceMsg::kInfoReply,  UnionScienceMsg::kUpLevelReply, UnionShopMsg::kBuyNumReply,
    UnionShopMsg::kInfoReply,     UnionShopMsg::kBuyReply,      UnionShopMsg::kRefreshReply,
    UnionShopMsg::kAutoRefresh,   UnionStorageMsg::kInfoReply,  UnionStorageMsg::kReqReply,
    UnionStorageMsg::kAssignReply, UnionStorageMsg::kUpdate,    GuildMsg::kKickReply,
    GuildMsg::kShipInfoReply,     GuildMsg::kShipUpLevelReply,  GuildMsg::kShipLog};

struct Screens {
    QZ_LayerUnionFightDetail* detail = nullptr;
    QZ_LayerUnionBossBattle* battle = nullptr;
    QZ_LayerUnionBossSetTime* times = nullptr;
    QZ_LayerUnionSecretShop* shop = nullptr;
};

void open(QZ_LayerWindow* host, QZ_LayerWindow* window) {
    if (window) host->pushLayer(window, false);
}

Screens openScreens() {
    QZ_RoleData::getInstance()->setUID(1);
    QZ_RoleData::getInstance()->setClan(1);
    QZ_GuildDataManager::getInstance()->setGuildOfficalPosition(3);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerWindow* host = QZ_LayerWindow::create();
    scene->addChild(host);
    Screens s;
    open(host, QZ_LayerUnionWar::create());
    open(host, QZ_LayerUnionWarMain::create());
    s.detail = QZ_LayerUnionFightDetail::create(engine::Array::create(), "x");
    open(host, s.detail);
    open(host, QZ_LayerResultUnionWar::create(true, 3));
    open(host, QZ_LayerUnionBoss::create());
    s.battle = QZ_LayerUnionBossBattle::create(false);
    open(host, s.battle);
    open(host, QZ_LayerUnionBossDrop::create(1));
    QZ_LayerUnionBossLvUp* hatch = QZ_LayerUnionBossLvUp::create(true);
    open(host, hatch);
    hatch->onBtnConfirm(nullptr, 0);
    QZ_LayerUnionBossLvUp* feed = QZ_LayerUnionBossLvUp::create(false);
    open(host, feed);
    feed->onBtnConfirm(nullptr, 0);
    s.times = QZ_LayerUnionBossSetTime::create();
    open(host, s.times);
    open(host, QZ_LayerCoalitionScience::create());
    open(host, QZ_LayerCoalitionScienceUp::create(1001));
    s.shop = QZ_LayerUnionSecretShop::create();
    open(host, s.shop);
    QZ_LayerUnionStorage* storage = QZ_LayerUnionStorage::create();
    open(host, storage);
    storage->onUnionFightClicked(nullptr, 0);
    open(host, QZ_LayerShipyard::create());
    open(host, QZ_LayerGuildDailyReward::create());
    return s;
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
    QZ_ShopManager::destroyInstance();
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
    static const bool kReady = [] {
        engine::setConsoleLogging(false);
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::makeTempFolder("qz_fuzz_guild_features_"));
        engine::FileUtils::getInstance()->setResourceRoot(fuzzsupport::shippedResources());
        SocketConnection::get().setSendHook([](SocketRequest*) {});
        QZ_GameLoaders::registerAll();
        teardown();
        return true;
    }();
    (void)kReady;
    if (size < 1 || size > 60000) return 0;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    Screens screens = openScreens();
    // The windows are held so the presses after each message reach live objects; closed ones
    // only answer their handlers.
    for (engine::Ref* r : {static_cast<engine::Ref*>(screens.detail), static_cast<engine::Ref*>(screens.battle),
                           static_cast<engine::Ref*>(screens.times), static_cast<engine::Ref*>(screens.shop)})
        if (r) r->retain();
    fuzzsupport::forEachMessage(data, size, kNumbers.size(), [&](size_t index, const uint8_t* body, size_t length) {
        SocketResponse* r = fuzzsupport::response(kNumbers[index], body, length);
        SocketManager::getInstance()->Receiver(nullptr, r);
        r->release();
        while (SocketManager::getInstance()->queuedResponses() > 0) SocketManager::getInstance()->dispatchResponseCallbacks(0);
        director->mainLoop();
        if (screens.detail) screens.detail->onBattleClick(nullptr);
        if (screens.battle) screens.battle->onBtnBattle(nullptr, 0);
        if (screens.times) screens.times->onBtnPlus(nullptr, 0);
        if (screens.shop) screens.shop->onNodeBuyClick(static_cast<int>(index % 7));
    });
    for (engine::Ref* r : {static_cast<engine::Ref*>(screens.detail), static_cast<engine::Ref*>(screens.battle),
                           static_cast<engine::Ref*>(screens.times), static_cast<engine::Ref*>(screens.shop)})
        if (r) r->release();
    teardown();
    return 0;
}
