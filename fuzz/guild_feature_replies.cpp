// Random bodies for the replies and pushes the guild war, boss and service screens read, in
// random sequences: each input opens the sign-up, the war map, a fighter detail, the fight result,
// the boss hub, battle and popups, science, the secret shop, the storage and its applicants, the
// shipyard and the daily reward over one running scene, then hands every message to the registry
// (the managers first, then the screens) and presses the screens' main buttons after each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Each run follows one cycle: start a scene, set up the player, stack the windows on one host,
// feed the input's messages through the registry using these numbers, then tear everything down.
// Four of the windows are kept in Screens because their buttons are pressed again after each
// message; the others are pressed at most once, while they are being opened. Windows and managers
// share state through singletons, so the player's identity is set before the windows are made, and
// the stores are destroyed only after the windows have been let go.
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

// The windows pressed after each message, held so the presses reach live objects (closed ones
// only answer their handlers).
struct Screens {
    // Keeps the four windows below for the whole message loop. Screens is a local of
    // hearReplies(), so this holder is destroyed when that function returns, before teardown()
    // resets the director and destroys the stores.
    fuzzsupport::Held hold;
    // Null until openScreens() fills it in. hearReplies() tests each of these pointers before a
    // press, so a window that was not created is skipped.
    QZ_LayerUnionFightDetail* detail = nullptr;
    QZ_LayerUnionBossBattle* battle = nullptr;
    QZ_LayerUnionBossSetTime* times = nullptr;
    QZ_LayerUnionSecretShop* shop = nullptr;
};

void openScreens(Screens& s) {
    // The user, clan and position are set first, so this state is already in place when the
    // windows are created and opened.
    QZ_RoleData::getInstance()->setUID(1);
    QZ_RoleData::getInstance()->setClan(1);
    QZ_GuildDataManager::getInstance()->setGuildOfficalPosition(3);
    QZ_LayerWindow* host = fuzzsupport::hostWindow();
    fuzzsupport::open(host, QZ_LayerUnionWar::create());
    fuzzsupport::open(host, QZ_LayerUnionWarMain::create());
    // The window goes through the holder before it is opened, and the pointer that comes back is
    // kept for the presses. The screen starts from an empty array.
    s.detail = s.hold(QZ_LayerUnionFightDetail::create(engine::Array::create(), "x"));
    fuzzsupport::open(host, s.detail);
    fuzzsupport::open(host, QZ_LayerResultUnionWar::create(true, 3));
    fuzzsupport::open(host, QZ_LayerUnionBoss::create());
    s.battle = s.hold(QZ_LayerUnionBossBattle::create(false));
    fuzzsupport::open(host, s.battle);
    fuzzsupport::open(host, QZ_LayerUnionBossDrop::create(1));
    // Two windows of one class, told apart by the flag. Each is confirmed once here, so both
    // presses come before the first message, and neither window is pressed again.
    QZ_LayerUnionBossLvUp* hatch = QZ_LayerUnionBossLvUp::create(true);
    fuzzsupport::open(host, hatch);
    hatch->onBtnConfirm(nullptr, 0);
    QZ_LayerUnionBossLvUp* feed = QZ_LayerUnionBossLvUp::create(false);
    fuzzsupport::open(host, feed);
    feed->onBtnConfirm(nullptr, 0);
    s.times = s.hold(QZ_LayerUnionBossSetTime::create());
    fuzzsupport::open(host, s.times);
    fuzzsupport::open(host, QZ_LayerCoalitionScience::create());
    fuzzsupport::open(host, QZ_LayerCoalitionScienceUp::create(1001));
    s.shop = s.hold(QZ_LayerUnionSecretShop::create());
    fuzzsupport::open(host, s.shop);
    QZ_LayerUnionStorage* storage = QZ_LayerUnionStorage::create();
    fuzzsupport::open(host, storage);
    storage->onUnionFightClicked(nullptr, 0);
    fuzzsupport::open(host, QZ_LayerShipyard::create());
    fuzzsupport::open(host, QZ_LayerGuildDailyReward::create());
}

// The screens of the input hear its messages through the registry, their buttons pressed after each.
void hearReplies(const uint8_t* data, size_t size) {
    Screens s;
    openScreens(s);
    fuzzsupport::forEachThroughRegistry(data, size, kNumbers, [&](size_t index) {
        if (s.detail) s.detail->onBattleClick(nullptr);
        if (s.battle) s.battle->onBtnBattle(nullptr, 0);
        if (s.times) s.times->onBtnPlus(nullptr, 0);
        // The message index also chooses the node, wrapped to 0 to 6, so no extra input byte is
        // spent on it: index 9 presses node 2.
        if (s.shop) s.shop->onNodeBuyClick(static_cast<int>(index % 7));
    });
}

// Works from the scene down to the data: the director first, then the guild stores and the single
// managers, then the player stores, with the input closed last. A singleton used by a newly added
// screen has to be destroyed here too, or its state carries over into the next input.
void teardown() {
    engine::Director::getInstance()->reset();
    fuzzsupport::destroyGuildStores();
    QZ_ShopManager::destroyInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_ChatDataManager::destroyInstance();
    QZ_TeamData::destroyInstance();
    fuzzsupport::destroyPlayerStores();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once per process. The teardown inside it clears what the setup created, so the first
    // input starts from the same state as later ones.
    static const bool kReady = [] {
        fuzzsupport::shippedScreens("qz_fuzz_guild_features_");
        teardown();
        return true;
    }();
    (void)kReady;
    // Comes after the one-time setup, so that setup runs even if the first input is empty or too
    // long.
    if (size < 1 || size > 60000) return 0;
    fuzzsupport::runScene(true);
    hearReplies(data, size);
    teardown();
    return 0;
}
