// The challenge-god ready popup: prices and the ten-times button by the role's counters, the
// chosen general, the single fight's before-values and the ten-times run.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/Campaign/QZ_LayerChallengeGodSweep.h"
#include "Game/Campaign/QZ_LayerGodReady.h"
#include "Game/Campaign/QZ_NodeGeneralHeadUint.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "support/FightRecordBuilder.h"

namespace campaigntest {
namespace {

// Opens the ready popup from the challenge-god main screen and plays the server's side of its
// three requests: choosing a general, one fight and ten fights. Set-up writes one dungeon and
// lines up generals at indexes 1 and 3, leaving 0 and 2 empty. The counters go into the role
// before the popup opens, since it takes its prices and chosen position from there. Replies then
// arrive while the popup is the main screen's sub layer, and the tests check whether it stays, a
// fight scene starts or a result screen is added.
class GodReadyTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        QZ_GodDataManager::destroyInstance();
        gerTemplete(1001, "Guan");
        gerTemplete(1002, "Zhang");
        itemTemplete(30001, "Blade");
        writeTable("xml/chapter/chapter_10000.xml",
                   "<root><Dungeon ID=\"1\" Name=\"god one\" dungeon_icon=\"1001\" dropitem1=\"30001\" dropitem2=\"9\"/></root>");
        writeTable("xml/subsystem/god_list.xml", "<root><Godger pos=\"11\" DungeonID=\"1\"/></root>");
        lineUpGeneral(1, 11, 1001, 30, 0);
        lineUpGeneral(3, 12, 1002, 40, 0);
    }
    void TearDown() override {
        QZ_GodDataManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // Fills the role alone and sends no message, so call it before open(). The position counts
    // from 1: the default 2 is the head at index 1.
    void counters(uint16_t free, uint16_t paid, uint16_t price, uint8_t pos = 2) {
        QZ_RoleData* r = QZ_RoleData::getInstance();
        r->setChallengeFreeTimes(free);
        r->setChallengePayTimes(paid);
        r->setChallengeGodTimes(static_cast<uint16_t>(free + paid));
        r->setChallengeEachPayPrice(price);
        r->setChallengeGerPos(pos);
    }
    // The main screen on the scene with the popup of dungeon 1 opened from it.
    QZ_LayerGodReady* open() {
        m_main = QZ_ChallengeGodMain::create();
        scene()->addChild(m_main);
        m_main->goChallengeReadyLayer(1);
        step();
        // Null when the main screen has no sub layer or one of another type, so callers assert on
        // it.
        return dynamic_cast<QZ_LayerGodReady*>(m_main->getSubLayer());
    }
    std::string text(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "?";
    }
    // Also false when there is no head at the index, so a false answer alone doesn't prove that a
    // head is there.
    bool chosen(QZ_LayerGodReady* p, uint16_t index) {
        auto* head = dynamic_cast<QZ_NodeGeneralHeadUint*>(p->getHead(index));
        return head && head->isSelected();
    }
    QZ_ChallengeGodMain* m_main = nullptr;
};

// The single price is free while a free challenge is left. The ten-times price charges for those
// of the ten that free ones don't cover, and the button needs ten challenges in all.
struct TipCase {
    uint16_t free, paid, price;
    const char* once;
    const char* ten;
    bool tenEnabled;
};

class GodTipTest : public GodReadyTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(GodTipTest, PricesAndTheTenTimesButtonFollowTheCounters) {
    const TipCase& c = GetParam();
    counters(c.free, c.paid, c.price);
    QZ_LayerGodReady* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(p, "m_pFreeOrPayTip"), c.once);
    EXPECT_EQ(text(p, "m_pPayPriceForTenTimesTip"), c.ten);
    EXPECT_EQ(static_cast<engine::MenuItem*>(member(p, "m_pChallengeTenMenu"))->isEnabled(), c.tenEnabled);
    // The board behind the popup is hidden while the popup is open.
    EXPECT_FALSE(m_main->getScrollNode()->isVisible());
}

// With 3 free, 7 of ten are paid: 7 * 20 = 140. 3 + 6 = 9 challenges keep the button off and 3 + 7
// = 10 turn it on. No free ones cost 10 * 20 = 200, and 12 free cost 0, not a negative sum.
INSTANTIATE_TEST_SUITE_P(Tips, GodTipTest,
                         ::testing::Values(TipCase{3, 6, 20, "免费", "元宝:140", false},
                                           TipCase{3, 7, 20, "免费", "元宝:140", true},
                                           TipCase{0, 12, 20, "元宝:20", "元宝:200", true},
                                           TipCase{12, 0, 20, "免费", "元宝:0", true}));

// Position 1 is index 0, which is empty, so the choice moves to index 1, position 2. This happens
// locally, without a 12703.
TEST_F(GodReadyTest, TheBossDropsAndLineUpShow_AnEmptyChosenPositionFallsToTheFirstHeadWithoutAsking) {
    counters(1, 0, 20, 1);
    QZ_LayerGodReady* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(p, "m_pGodName"), "god one");
    EXPECT_EQ(text(p, "m_pDropItem1"), "Blade");
    EXPECT_EQ(p->getHead(0), nullptr);
    ASSERT_NE(p->getHead(1), nullptr);
    ASSERT_NE(p->getHead(3), nullptr);
    EXPECT_TRUE(chosen(p, 1));
    EXPECT_FALSE(chosen(p, 3));
    EXPECT_EQ(p->getLastPos(), 2);
    EXPECT_EQ(wire().sentCount(12703), 0u);
}

// The frame waits for the server. Result 2 accepts here and 1 refuses, unlike the challenge
// replies, where 1 is success.
TEST_F(GodReadyTest, ChoosingMovesTheFrameOnlyWhenAccepted) {
    counters(1, 0, 20, 2);
    QZ_LayerGodReady* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(press(p->getHead(3), "onItemClick"));
    ASSERT_EQ(wire().sentCount(12703), 1u);
    // The request counts positions from 1, so the head at index 3 is sent as 4.
    EXPECT_EQ(wire().lastSent(12703)->fields().u8(), 4);
    clearPrompts();
    wire().reply(12704).u8(1).push();
    step();
    EXPECT_TRUE(chosen(p, 1));
    EXPECT_FALSE(chosen(p, 3));
    EXPECT_NE(prompts().find("toast(该位置没有武将)"), std::string::npos) << prompts();
    // No second press comes before this reply: the choice of index 3 is still pending after the
    // refusal, and the acceptance moves the frame to it.
    wire().reply(12704).u8(2).push();
    step();
    EXPECT_FALSE(chosen(p, 1));
    EXPECT_TRUE(chosen(p, 3));
    EXPECT_EQ(p->getLastPos(), 4);
}

TEST_F(GodReadyTest, RefusedChallengesToastAndKeepThePopup) {
    counters(1, 0, 20);
    QZ_LayerGodReady* p = open();
    ASSERT_NE(p, nullptr);
    // Indexed by the result code itself; the two empty entries fill 0 and 1, which the loop
    // doesn't use.
    const char* texts[] = {"", "", "元宝不足", "DungeonID错误", "次数不足", "未知错误"};
    for (uint8_t result : {2, 3, 4, 5}) {
        // Each pass presses again, which also shows that the refusal before it left the popup
        // ready for another challenge.
        ASSERT_TRUE(press(p, "onChallengeOnceClicked"));
        EXPECT_EQ(wire().lastSent(12705)->fields().u16(), 1);
        clearPrompts();
        wire().reply(12706).u8(result).push();
        step();
        EXPECT_EQ(prompts(), std::string("removeALLMessage\ntoast(") + texts[result] + ")") << int(result);
    }
    EXPECT_EQ(m_main->getSubLayer(), p);
    EXPECT_EQ(wire().sentCount(12701), 1u);  // the main screen's own
}

// The loss runs first, then the win, both at role level 12. preLevel is -1 after the loss and 12
// after the win, though hasPreValues is set in both.
TEST_F(GodReadyTest, ALostSingleFightGivesLevelBeforeMinusOne_AWonOneTheRoleValues) {
    for (bool won : {false, true}) {
        counters(1, 0, 20);
        QZ_RoleData::getInstance()->setLevel(12);
        QZ_LayerGodReady* p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(press(p, "onChallengeOnceClicked"));
        testsupport::FightRecordBuilder fight;
        // The fighters and the blow are the same in both passes; the result flag alone makes it a
        // loss or a win.
        fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100).result(won ? 1 : 0);
        std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(5).roleExp(7).bytes();
        std::vector<uint8_t> body = testsupport::battleChallengeReply(1, fight.body(), reward, 3);
        body.resize(body.size() - 4);  // no extra experience in this reply
        wire().reply(12706).raw(body).push();
        step();
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        // By now the fight's scene is the running one, and the game layer is its first child.
        auto* game = dynamic_cast<QZ_SceneGame*>(static_cast<engine::Node*>(running->getChildren()->objectAtIndex(0)));
        ASSERT_NE(game, nullptr) << won;
        EXPECT_EQ(game->getFightData()->fightType, 1);
        EXPECT_EQ(game->getReward()->starScore, 0);
        EXPECT_TRUE(game->getReward()->hasPreValues);
        EXPECT_EQ(game->getReward()->preLevel, won ? 12 : -1);
        EXPECT_EQ(game->getReward()->coin, 5u);
        // The count runs on over both passes. Each adds one request when the main screen opens and
        // one after the fight: 2 after the loss, 4 after the win.
        EXPECT_EQ(wire().sentCount(12701), won ? 4u : 2u);
        // Takes the fight's scene off the stack; the main screen is then removed too, so the next
        // pass opens its own on the same scene.
        engine::Director::getInstance()->popScene();
        step();
        m_main->removeFromParentAndCleanup(true);
    }
}

// A cut record, or one without fighters, plays nothing; the popup stays and challenges again.
TEST_F(GodReadyTest, ACutOrEmptyFightRecordPlaysNothing_ThePopupChallengesAgain) {
    counters(5, 0, 20);
    QZ_LayerGodReady* p = open();
    ASSERT_NE(p, nullptr);
    std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(5).roleExp(7).bytes();
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        // Cleared in each pass, so the count of 1 below belongs to this press and proves that the
        // bad record before it didn't block the popup.
        wire().clearSent();
        ASSERT_TRUE(press(p, "onChallengeOnceClicked"));
        ASSERT_EQ(wire().sentCount(12705), 1u) << "the popup takes the touch";
        // Likewise the log, or a fault written in an earlier pass could satisfy the check.
        m_log.clear();
        wire().reply(12706).u8(1).u16(0).raw(c.thenRest(testsupport::joinBytes(reward, {3}))).push();
        step();
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_LayerGodReady::onOnceReply: " + c.fault));
        EXPECT_EQ(m_main->getSubLayer(), p);
    }
}

TEST_F(GodReadyTest, TenTimesAddsTheRunToTheMainScreen_NoResultsNoScreen) {
    counters(10, 0, 20);
    QZ_LayerGodReady* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(press(p, "onChallengeTenthClicked"));
    ASSERT_EQ(wire().sentCount(12707), 1u);
    EXPECT_EQ(wire().lastSent(12707)->expected, 12709);
    // A successful reply that holds zero results: it is logged and adds no screen.
    wire().reply(12709).u8(1).u16(0).push();
    step();
    EXPECT_TRUE(m_log.contains("no challenge result"));
    // The result screen is added as a plain child of the main screen, not as its sub layer, so the
    // children have to be searched.
    for (engine::Ref* o : *m_main->getChildren()) EXPECT_EQ(dynamic_cast<QZ_LayerChallengeGodSweep*>(o), nullptr);
    std::vector<uint8_t> block = testsupport::FightRewardBuilder().coin(5).roleExp(7).bytes();
    block.erase(block.begin(), block.begin() + 2);  // no presence field per result
    testsupport::WireFrame f = wire().reply(12709);
    f.u8(1).u16(2);
    // Two results with different outcomes, 1 and 2, each followed by the same reward block; both
    // must get a row.
    for (uint8_t outcome : {1, 2}) f.u8(outcome).raw(block);
    // The reply is built above but pushed after this press, so that it answers a fresh request.
    ASSERT_TRUE(press(p, "onChallengeTenthClicked"));
    f.push();
    step();
    QZ_LayerChallengeGodSweep* sweep = nullptr;
    for (engine::Ref* o : *m_main->getChildren())
        if (auto* s = dynamic_cast<QZ_LayerChallengeGodSweep*>(o)) sweep = s;
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->getScrollView()->getContainer()->getChildrenCount(), 2u);
    // One from opening the main screen and two more over the two ten-times replies.
    EXPECT_EQ(wire().sentCount(12701), 3u);
    // With two rows the run is over within 2.1 seconds, and its end node shows.
    frames().runFor(2.1);
    EXPECT_TRUE(sweep->getEnd()->isVisible());
}

}  // namespace
}  // namespace campaigntest
