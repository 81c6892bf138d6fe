// The loading layer over the in-process wire: the creation order with every request, the counted
// replies, the finish, the teardown and the live-manager count.
#include <algorithm>

#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/SettingKeys.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "LoadingFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/Transcript.h"

namespace entertest {
namespace {

// The counted replies, each once (12103 and 12102 both: the server answers the king's entry with
// one of them; 10154 and 11602 come twice in a real loading).
const std::vector<uint16_t> kCounted = {10102, 10154, 10202, 10303, 10412, 10451, 10460, 10470, 10513,
                                        10519, 10605, 10702, 10711, 10802, 10902, 11002, 11102, 11602,
                                        12008, 12102, 12103, 14027, 14028, 14502, 14802};

class LoadingTest : public EnterTest {
protected:
    void TearDown() override {
        for (engine::Ref* r : m_kept) r->release();
        EnterTest::TearDown();
    }
    // A layer on the running scene, kept alive for the test after a scene change takes it away.
    QZ_SceneLoading* startLoading() {
        QZ_SceneLoading* loading = QZ_SceneLoading::create();
        scene()->addChild(loading);
        loading->retain();
        m_kept.push_back(loading);
        return loading;
    }
    std::vector<engine::Ref*> m_kept;
    // Pushes the numbers with empty bodies and steps one frame so they are dispatched.
    void arrive(const std::vector<uint16_t>& numbers) {
        for (uint16_t n : numbers) wire().reply(n).push();
        step();
    }
    std::vector<uint16_t> firstCounted(size_t n) const { return {kCounted.begin(), kCounted.begin() + n}; }
    // One line a request: the number, ":" and the fields in hex when it has any, ">" and the
    // expected reply when that is not the next number.
    std::string requestTranscript() const {
        std::string out;
        for (const testsupport::WireRequest& r : wire().sent()) {
            if (r.number == 10013) continue;
            out += std::to_string(r.number);
            if (!r.body.empty()) out += ":" + testsupport::toHex(r.body);
            if (r.expected != r.number + 1) out += ">" + std::to_string(r.expected);
            out += "\n";
        }
        return out;
    }
    bool sentSince(uint16_t number) const { return wire().sentCount(number) > 0; }
};

// The 79 steps of the creation order with their fields; 10153 and 11601 go twice.
TEST_F(LoadingTest, FirstLoading_SendsEveryFirstRequestInOrder) {
    startLoading();
    EXPECT_EQ(requestTranscript(),
              "10101\n11801\n13301\n11122\n10401\n14501\n10601\n10604\n10411\n10201\n10512\n10710\n10701\n"
              "12007\n12101\n10901\n11101\n11001\n10302:00 00 00 00\n11420\n11901\n11943\n11969\n11360\n11250\n"
              "12450\n15001\n11601:01\n11601:02\n10153:01\n10153:00\n10124\n10518\n10450\n10459\n10469\n"
              "10472\n15301\n12606\n12801\n11945\n10128\n12701\n12920:00\n13004\n13101\n11951\n11959\n"
              "11964\n14901\n13601\n17301\n13217\n13230\n13227\n13250\n13248\n13232\n13252\n16401\n13257\n"
              "13804\n14801\n13701\n13703\n13720\n13901:01\n14001\n14101\n14201\n14401\n14601\n14613\n"
              "15205\n14701\n14707\n15110\n17601\n17501\n17801\n17803\n17805\n15401\n16410\n"
              "16466>16464\n16001\n16801\n16201\n15601\n15604\n15901\n15501\n15705\n15703\n15716\n15819\n"
              "20105\n16103\n16501\n16701\n16908\n16901\n16906\n17101\n17401\n20201\n");
    // The first-group managers are all alive (the blood war's and palace treasure's are not
    // counted), the smelting requests wait for the finish.
    EXPECT_EQ(QZ_LiveManagerCount::get(), 68);
    EXPECT_TRUE(QZ_ManagerBloodWar::exists());
    EXPECT_TRUE(QZ_ManagerPalaceTreasure::exists());
    EXPECT_FALSE(sentSince(17701));
    EXPECT_FALSE(sentSince(17711));
    EXPECT_NE(prompts().find("wait(600)"), std::string::npos);
}

TEST_F(LoadingTest, TeardownDestroysEveryManager_AndAFreshTeardownLogsNothing) {
    QZ_SceneLoading::UnloadInstance();
    EXPECT_FALSE(m_log.contains("singleton not destroyed"));
    SocketManager::getInstance()->flush();
    size_t registrations = SocketManager::getInstance()->registrationCount();
    QZ_SceneLoading::LoadInstance();
    QZ_DataPVPManager::getInstance();
    QZ_ActivityData::getInstance();
    QZ_SceneLoading::UnloadInstance();
    EXPECT_EQ(QZ_LiveManagerCount::get(), 0);
    EXPECT_FALSE(m_log.contains("singleton not destroyed"));
    for (bool alive : {QZ_DataPVPManager::exists(), QZ_ActivityData::exists(), QZ_ManagerBloodWar::exists(),
                       QZ_ManagerPalaceTreasure::exists()})
        EXPECT_FALSE(alive);
    SocketManager::getInstance()->flush();
    EXPECT_EQ(SocketManager::getInstance()->registrationCount(), registrations);
}

// The counted managers as they are made by the loading and destroyed by its teardown, in order
// ("+" made, "-" destroyed); the red-cliff and extreme managers, alive already, are not made again.
TEST_F(LoadingTest, CreationAndTeardown_FollowTheFixedOrders) {
    QZ_SceneLoading::UnloadInstance();
    std::string transcript;
    QZ_LiveManagerCount::setObserver([&transcript](const char* name, bool made) {
        transcript += std::string(made ? "+" : "-") + name + " ";
    });
    QZ_SceneLoading::LoadInstance();
    QZ_SceneLoading::UnloadInstance();
    std::string loaded = transcript;
    // With nothing alive, the two are made right before they go.
    transcript.clear();
    QZ_SceneLoading::UnloadInstance();
    QZ_LiveManagerCount::setObserver(nullptr);
    EXPECT_EQ(transcript, "+QZ_DataRedCliff -QZ_DataRedCliff +QZ_DataExtreme -QZ_DataExtreme ");
    EXPECT_EQ(loaded,
              "+QZ_EventManager +QZ_EmperorDataManager +QZ_RoleData +QZ_GerManager +ItemManager "
              "+QZ_TeamData +QZ_ChapterManager +QZ_ExplorerManager +QZ_UnionShopData +QZ_ShopManager "
              "+QZ_ActionData +QZ_KingDataManager +QZ_TreasureScrambleManager +QZ_CallGeneralData "
              "+QZ_PublicNoticeData +QZ_MailData +QZ_MoneyEevntManager +QZ_FactorySystemData "
              "+QZ_DataShowPic +QZ_FriendManager +QZ_TutorialManager +QZ_ChatDataManager +QZ_OnesData "
              "+QZ_GodDataManager +QZ_KingTreasuresEventManager +QZ_FireCrackerManager "
              "+QZ_GiftMoneyManager +QZ_LevelMatchManager +QZ_PowerMatchManager +QZ_AchievementManager "
              "+QZ_GuildDataManager +QZ_TaskManager +QZ_UnionWarDataManager +QZ_UnionStorageData "
              "+QZ_StarGerManager +QZ_SevenConsumeManager +QZ_MiningDataManager +QZ_DiviningData "
              "+QZ_OldUserReturnData +QZ_OnlineRewardData +QZ_UnionBossData +QZ_UnionScienceData "
              "+QZ_LimitTimeGodData +QZ_WorldWarData +QZ_CityBattleData +QZ_DragonTreasureData "
              "+QZ_ChartsManager +QZ_ServerMissionManager +QZ_DataWanted +QZ_DataAnniversary "
              "+QZ_MajestyData +QZ_DataRedCliff +QZ_TerraceData +QZ_DataExtreme +QZ_PreciousData "
              "+QZ_SignData +QZ_MammonData +ExploreManager +QZ_UnrivaledManager +QZ_TVTManager "
              "+QZ_ArenaManager +QZ_GuildPillageData +QZ_EventGiftData +QZ_AuctionData +QZ_RuneData "
              "+QZ_MiniGameData +QZ_TalentData +QZ_DataSmeltManager "
              "-QZ_RoleData -QZ_GerManager -ItemManager -QZ_TeamData -QZ_ChapterManager "
              "-QZ_ExplorerManager -QZ_CallGeneralData -QZ_ShopManager -QZ_KingDataManager "
              "-QZ_TreasureScrambleManager -QZ_PublicNoticeData -QZ_MailData -QZ_MoneyEevntManager "
              "-QZ_EventManager -QZ_DataShowPic -QZ_FriendManager -QZ_TutorialManager "
              "-QZ_ChatDataManager -QZ_EmperorDataManager -QZ_OnesData -QZ_GodDataManager "
              "-QZ_KingTreasuresEventManager -QZ_FireCrackerManager -QZ_GiftMoneyManager "
              "-QZ_LevelMatchManager -QZ_PowerMatchManager -QZ_GuildDataManager -QZ_TaskManager "
              "-QZ_AchievementManager -QZ_UnionWarDataManager -QZ_MiningDataManager -QZ_StarGerManager "
              "-QZ_DiviningData -QZ_OldUserReturnData -QZ_OnlineRewardData -QZ_UnionBossData "
              "-QZ_UnionScienceData -QZ_UnionShopData -QZ_UnionStorageData -QZ_LimitTimeGodData "
              "-QZ_WorldWarData -QZ_DragonTreasureData -QZ_FactorySystemData -QZ_SevenConsumeManager "
              "-QZ_ChartsManager -QZ_CityBattleData -QZ_ServerMissionManager -QZ_ActionData "
              "-QZ_MajestyData -QZ_DataWanted -QZ_DataAnniversary -QZ_DataRedCliff -QZ_DataExtreme "
              "-QZ_TerraceData -QZ_PreciousData -QZ_SignData -QZ_MammonData -ExploreManager "
              "-QZ_UnrivaledManager -QZ_TVTManager -QZ_ArenaManager -QZ_GuildPillageData "
              "-QZ_EventGiftData -QZ_AuctionData -QZ_RuneData -QZ_MiniGameData -QZ_TalentData "
              "-QZ_DataSmeltManager ");
}

// A counted manager the teardown does not know stays counted; it is reported after the first group.
TEST_F(LoadingTest, ManagerLeftAlive_IsReportedOnce) {
    {
        QZ_LiveManagerCount::Token stray("stray");
        QZ_SceneLoading::UnloadInstance();
        EXPECT_EQ(m_log.count("left 1 singleton not destroyed"), 1);
    }
    EXPECT_EQ(QZ_LiveManagerCount::get(), 0);
}

TEST_F(LoadingTest, SecondLoading_TearsTheFirstDown_AndLoadsAgain) {
    startLoading();
    QZ_RoleData::getInstance()->setLevel(42);
    wire().clearSent();
    m_log.clear();
    startLoading();
    EXPECT_EQ(QZ_RoleData::getInstance()->getLevel(), 0);  // a new role, not the first login's
    EXPECT_EQ(QZ_LiveManagerCount::get(), 68);
    EXPECT_FALSE(m_log.contains("singleton not destroyed"));
    EXPECT_EQ(wire().sentCount(10101), 1u);
}

struct CountCase {
    size_t arrivals;
    bool finishes;
};

class LoadingCount : public LoadingTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LoadingCount, FinishesAtTwentyFourArrivals) {
    QZ_SceneLoading* loading = startLoading();
    arrive(firstCounted(GetParam().arrivals));
    step(40);  // over 0.5 s: the tick has run
    EXPECT_EQ(loading->getReplyCount(), static_cast<int>(GetParam().arrivals));
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    EXPECT_EQ(settings->getBoolForKey(SettingKeys::kGameInitOver), GetParam().finishes);
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), GetParam().finishes ? 2 : 0);
    EXPECT_EQ(find<QZ_LoginNotice>() != nullptr, GetParam().finishes);
    if (GetParam().finishes) {
        EXPECT_FALSE(settings->getBoolForKey(LoginKeys::kAutoMergeGerFragment, true));
        EXPECT_FALSE(settings->getBoolForKey(LoginKeys::kAutoMergeEquipFragment, true));
        EXPECT_EQ(QZ_RoleData::getInstance()->getNameIdentifyState(), 1);
    } else {
        EXPECT_TRUE(m_log.contains("QZ_SceneLoading::tick replies 23"));
    }
}

INSTANTIATE_TEST_SUITE_P(Arrivals, LoadingCount, ::testing::Values(CountCase{23, false}, CountCase{24, true}));

// Duplicates count: 10154 and 11602 twice make up for two replies that never come.
TEST_F(LoadingTest, DuplicateArrivalsCount) {
    QZ_SceneLoading* loading = startLoading();
    arrive(firstCounted(22));
    arrive({10154, 11602});
    EXPECT_EQ(loading->getReplyCount(), 24);
}

TEST_F(LoadingTest, PagedAndRepeatedReplies_CountOnce) {
    QZ_SceneLoading* loading = startLoading();
    arrive({14027, 14027, 14027, 14028, 14028, 14502, 14502, 14802, 14802});
    EXPECT_EQ(loading->getReplyCount(), 4);
    arrive({10602, 10602});
    EXPECT_EQ(loading->getReplyCount(), 4);
}

TEST_F(LoadingTest, RoleInfoAsksForTheRanking_KingEntryLeavesTheRoom) {
    startLoading();
    wire().clearSent();
    arrive({10102});
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{10801});
    EXPECT_EQ(wire().lastSent(10801)->expected, 10802);
    wire().clearSent();
    arrive({12102});
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{12106});
    EXPECT_EQ(wire().lastSent(12106)->expected, 12106);
    wire().clearSent();
    arrive({12103});
    EXPECT_TRUE(sentNumbers().empty());
}

// With the platform asking for identification the state comes from the server; its reply enters
// the notice once.
TEST_F(LoadingTest, IdentificationAsked_ReplyStoresTheStateAndEntersTheNotice) {
    auto* platform = static_cast<QZ_SDKManager*>(QZ_SDKFactory::getInstance()->getSDKPlatform());
    platform->setNeedIdentifyName(true);
    startLoading();
    arrive(firstCounted(24));
    step(40);
    EXPECT_EQ(wire().sentCount(10137), 1u);
    EXPECT_EQ(find<QZ_LoginNotice>(), nullptr);
    wire().reply(10138).u8(0).push();
    wire().reply(10138).u8(5).push();
    step(2);
    EXPECT_EQ(QZ_RoleData::getInstance()->getNameIdentifyState(), 0);
    EXPECT_NE(find<QZ_LoginNotice>(), nullptr);
    EXPECT_EQ(m_log.count("enter the login notice"), 1);
}

TEST_F(LoadingTest, UnaskedIdentificationReply_IsIgnored) {
    startLoading();
    wire().reply(10138).u8(3).push();
    step(2);
    EXPECT_EQ(find<QZ_LoginNotice>(), nullptr);
}

// A layer whose version check was refused only stops its timer when the count is reached.
TEST_F(LoadingTest, StoppedLayer_OnlyStopsItsTimer) {
    SocketClient::getInstance()->canAutoConnect(2);
    QZ_SceneLoading* loading = startLoading();
    wire().reply(12302).u8(2).str("").u16(1).str("").u16(2).str("").u16(3).str("").u16(4).push();
    step();
    ASSERT_TRUE(loading->isStopped());
    loading->initData();  // as if loading ran anyway: the counted replies reach it
    arrive(firstCounted(24));
    clearPrompts();
    step(40);
    m_log.clear();
    step(40);
    EXPECT_FALSE(m_log.contains("QZ_SceneLoading::tick"));
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kGameInitOver));
    EXPECT_EQ(find<QZ_LoginNotice>(), nullptr);
    EXPECT_EQ(prompts(), "");
}

// The connection lost with every reply in: the game is not entered, the loading waits under the
// reconnect dialog, which its prompts do not take away.
TEST_F(LoadingTest, ConnectionLost_TheLoadingWaitsUnderTheDialog) {
    SocketClient::getInstance()->canAutoConnect(1);
    startLoading();
    arrive(kCounted);
    wire().setConnected(false);
    step(40);
    EXPECT_EQ(find<QZ_LoginNotice>(), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_SceneLoading::tick replies 25, the connection is lost: waiting"));
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kGameInitOver));
    EXPECT_TRUE(SocketClient::getInstance()->getHeartBit()->isDialogShown());
    auto* box = dynamic_cast<QZ_MessageBox2*>(scene()->getChildByTag(QZ_Message::kTagBox));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "服务器断开,请重新连接");
}

// The smelting requests are decided when loading finishes, on the role's level then.
struct SmeltCase {
    uint16_t level;
    bool roleInfo;
    bool smelter;
    bool store;
};

class LoadingSmelt : public LoadingTest, public ::testing::WithParamInterface<SmeltCase> {};

TEST_P(LoadingSmelt, DecidedAtTheFinish) {
    startLoading();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setSmeltLimit(20);
    role->setFactoryLimit(30);
    role->setLevel(GetParam().level);
    std::vector<uint16_t> arrivals = kCounted;
    if (!GetParam().roleInfo) arrivals.erase(std::find(arrivals.begin(), arrivals.end(), LoginMsg::kRoleInfoReply));
    arrive(arrivals);
    role->setLevel(GetParam().level);  // what the role record carried
    step(40);
    ASSERT_NE(find<QZ_LoginNotice>(), nullptr);
    EXPECT_EQ(wire().sentCount(17701), GetParam().smelter ? 1u : 0u);
    EXPECT_EQ(wire().sentCount(17711), GetParam().store ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LoadingSmelt,
                         ::testing::Values(SmeltCase{19, true, false, false}, SmeltCase{20, true, true, false},
                                           SmeltCase{30, true, true, true}, SmeltCase{45, false, false, false}));

// The first-login screen makes the layer inside its own 10002 handler: the layer must not take
// that reply for a reconnection's login and load a second time.
class LoginReplyOwner : public engine::Ref {
public:
    explicit LoginReplyOwner(engine::Node* parent) : m_parent(parent) {}
    void onServerMsgRecv(engine::Node*, void*) {
        if (!m_made) m_parent->addChild(QZ_SceneLoading::create());
        m_made = true;
    }

private:
    engine::Node* m_parent;
    bool m_made = false;
};

TEST_F(LoadingTest, LayerMadeInsideTheAccountLoginHandler_LoadsOnce) {
    auto* owner = new LoginReplyOwner(scene());
    SocketManager::getInstance()->registerResponseObject(
        10002, callfuncND_selector(LoginReplyOwner::onServerMsgRecv), owner);
    SocketClient::getInstance()->canAutoConnect(1);
    wire().reply(10002).u16(1).u8(1).u8(1).u8(0).push();
    step(3);
    EXPECT_EQ(wire().sentCount(10101), 1u);
    EXPECT_FALSE(m_log.contains("already registed proto"));
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(owner);
    owner->release();
}

}  // namespace
}  // namespace entertest
