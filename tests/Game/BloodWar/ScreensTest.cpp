// The blood war's screens: the main screen's sub-screens, the entrance's price, the cards' and
// popups' look-ups, the line-up's drags, the preparation's clock, the series result, the shop and
// the reward box, with their buttons pressed through the touch dispatcher.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BloodWarFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/TableView.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_LayerBloodWarCompose.h"
#include "Game/BloodWar/QZ_LayerBloodWarEntrance.h"
#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"
#include "Game/BloodWar/QZ_LayerBloodWarGerInfo.h"
#include "Game/BloodWar/QZ_LayerBloodWarMain.h"
#include "Game/BloodWar/QZ_LayerBloodWarPrepare.h"
#include "Game/BloodWar/QZ_LayerBloodWarReady.h"
#include "Game/BloodWar/QZ_LayerBloodWarReward.h"
#include "Game/BloodWar/QZ_LayerBloodWarSelect.h"
#include "Game/BloodWar/QZ_LayerBloodWarShop.h"
#include "Game/BloodWar/QZ_LayerBloodWarSkillInfo.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCardSelect.h"
#include "Game/BloodWar/QZ_NodeBloodWarShopGood.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkill.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkillCompose.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"
#include "support/Prompts.h"

namespace bwtest {
namespace {

// Opens the blood war's screens in a running scene, feeds them server pushes and checks labels,
// visible nodes, sent requests, posted numbers and prompts. Input goes in as button presses or as
// injected touches that drag cards and icons. The screens draw from a shared manager and the role
// data, so most tests push or set that state before opening a screen, then clear the recorded
// requests so that only the action under test is counted. ComposeTest adds a ready-made line-up on
// top of the common set-up.
std::string frameOf(engine::Node* sprite) {
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    return frame ? frame->getName() : "";
}

// A null node counts as hidden. A false result therefore does not tell a missing node from an
// invisible one.
bool shown(engine::Node* n) { return n && n->isVisible(); }

class ScreensTest : public BloodWarTest {
protected:
    // The general and colour tables are written first and their two managers destroyed afterwards,
    // so the next use builds them from these rows and not from data loaded earlier. The role's
    // name "me" is what the ready screen shows and what a replay's winner is compared with.
    void SetUp() override {
        BloodWarTest::SetUp();
        writeTable("xml/general.xml",
                   "<root><general gertypeid=\"1001\" gername=\"Zhao\" gerface=\"\" gercard=\"\" gerdescription=\"\" "
                   "gestar=\"3\" gerkingdom=\"2\"/><general gertypeid=\"1002\" gername=\"Ma\" gerface=\"\" gercard=\"\" "
                   "gerdescription=\"\" gestar=\"1\" gerkingdom=\"11\"/></root>");
        std::string rows;
        // The red value equals the row's key while green and blue are fixed, so a tint tells which
        // key was looked up: a colour of (5, 1, 2) can only come from key 5.
        for (int key : {5, 9, 14})
            rows += "<q id=\"" + std::to_string(key) + "\" r=\"" + std::to_string(key) + "\" g=\"1\" b=\"2\"/>";
        writeTable("xml/description/quality.xml", "<root>" + rows + "</root>");
        writeTable("xml/description/config.xml", "<config><file path=\"quality.xml\"/></config>");
        // The sprite sheet's description is copied from the real resources, so frame names can be
        // checked against actual entries.
        std::ifstream sheet(std::string(QZ_RESOURCES_DIR) + "/pic_1.plist");
        std::stringstream bytes;
        bytes << sheet.rdbuf();
        writeTable("pic_1.plist", bytes.str());
        for (const char* icon : {"ico_skill_1.png", "ico_skill_2.png"}) writeTable(icon, "icon");
        QZ_DescriptionCommonTable::destroyInstance();
        QZ_GerManager::destroyInstance();
        role()->setName("me");
    }
    // Drops the colour table built from this test's rows before the base class cleans up.
    void TearDown() override {
        QZ_DescriptionCommonTable::destroyInstance();
        BloodWarTest::TearDown();
    }
    // Pushes a series as the server would: the result byte, a 16-bit count, then the fights. The
    // result is independent of the fights' own winners, so a test can make the two disagree.
    void series(std::vector<Fight> fights, uint8_t result = 1) {
        Body b;
        b.u8(result).u16(static_cast<uint16_t>(fights.size()));
        for (const Fight& f : fights) b.raw(fightBytes(f).bytes());
        push(20242, b);
    }
    // Inside the class the member series() hides the namespace's function of the same name, so the
    // call has to be qualified. This wrapper lets the tests reach it without doing that.
    static std::vector<Fight> series_(const std::vector<bool>& wins) { return bwtest::series(wins); }
    // Works in the node's own space and converts afterwards, so the point stays right when a
    // parent is moved or a list is scrolled. It has to be taken again after such a move.
    static engine::Point centre(engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    }
    // The world place of the node's local (0, 0), used for skill icons and rows instead of the
    // middle of their content size.
    static engine::Point anchorWorld(engine::Node* node) { return node->convertToWorldSpace(engine::Point(0, 0)); }
    // Moves in four equal parts with a frame after each: from x 0 to x 100 the moves are at 25,
    // 50, 75 and 100. The last move is already at the target, so the release happens where the
    // finger last was.
    void drag(const engine::Point& from, const engine::Point& to) {
        engine::TouchDispatcher* d = engine::Director::getInstance()->getTouchDispatcher();
        d->injectTouchBegan(1, from);
        step();
        for (int k = 1; k <= 4; ++k) {
            d->injectTouchMoved(1, engine::Point(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4));
            step();
        }
        d->injectTouchEnded(1, to);
        step();
    }
    // wire() is not const, hence the cast. Request 10013 is skipped so that the tests can compare
    // the full list of the others.
    std::string sent() const {
        std::string out;
        for (const testsupport::WireRequest& r : const_cast<ScreensTest*>(this)->wire().sent())
            if (r.number != 10013) out += (out.empty() ? "" : " ") + std::to_string(r.number);
        return out;
    }
};

TEST_F(ScreensTest, MainScreenShowsTheSubScreenOfEachNumberUnderItsTopBar) {
    QZ_LayerBloodWarMain* main = open(QZ_LayerBloodWarMain::create());
    EXPECT_EQ(sent(), "20203");
    // The sub-screen follows the state number: 0 shows the entrance, 1 and 2 the pick screen, 3
    // and 4 the compose screen.
    push(20204, baseInfo(0));
    auto* entrance = dynamic_cast<QZ_LayerBloodWarEntrance*>(main->getSubLayer());
    ASSERT_NE(entrance, nullptr);
    // A weak reference can be asked whether its object is still alive without keeping it so, which
    // is how the test tells a freed sub-screen from one that was only detached.
    engine::WeakRef<QZ_LayerBloodWarEntrance> old(entrance);
    EXPECT_EQ(main->getTopBar()->getZOrder(), 999);
    push(20260, Body().u8(1).u8(0).u32(0).u8(0).u8(0));
    EXPECT_NE(dynamic_cast<QZ_LayerBloodWarSelect*>(main->getSubLayer()), nullptr);
    EXPECT_FALSE(old.alive()) << "the old sub-screen is gone";
    push(20260, Body().u8(2).u8(0).u32(0).u8(0).u8(0));
    EXPECT_NE(dynamic_cast<QZ_LayerBloodWarSelect*>(main->getSubLayer()), nullptr) << "1 to 2 keeps the pick screen";
    push(20260, Body().u8(3).u8(0).u32(0).u8(0).u8(0));
    auto* compose = dynamic_cast<QZ_LayerBloodWarCompose*>(main->getSubLayer());
    ASSERT_NE(compose, nullptr);
    engine::WeakRef<QZ_LayerBloodWarCompose> oldCompose(compose);
    main->enterFuncLayer(4);
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerBloodWarCompose*>(main->getSubLayer()), nullptr);
    EXPECT_FALSE(oldCompose.alive()) << "4 replaces the compose screen with a new one";
    main->enterFuncLayer(8);
    EXPECT_NE(dynamic_cast<QZ_LayerBloodWarCompose*>(main->getSubLayer()), nullptr) << "8 is ignored";
    // Checked again after all the changes, since a replaced sub-screen must not end up above the
    // top bar.
    EXPECT_EQ(main->getTopBar()->getZOrder(), 999);
}

TEST_F(ScreensTest, ButtonsWhileMatchingAskFirstAndConfirmingCancelsBeforeTheShop) {
    QZ_LayerBloodWarMain* main = open(QZ_LayerBloodWarMain::create());
    // A successful match reply puts the manager into the matching state, without which the store
    // button would not ask first.
    push(20239, Body().u8(1).u16(30));
    wire().clearSent();
    clearPrompts();
    ASSERT_TRUE(press(main, "onStoreClick"));
    EXPECT_TRUE(testsupport::promptedLine("confirm(90000202|90000229|90000204|90000205)")) << prompts();
    // The second button refuses: no cancel is sent, the shop is not opened, and the same question
    // can be asked again.
    pressSecond();
    step();
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(main->getParent() != nullptr, true) << "refusing keeps the screen";
    ASSERT_TRUE(press(main, "onStoreClick"));
    pressFirst();
    step();
    // The cancel 20240 has to come first. The other two are the requests that the shop sends on
    // opening.
    EXPECT_EQ(sent(), "20240 20225 20220");
    EXPECT_NE(findIn<QZ_LayerBloodWarShop>(running()), nullptr);
    EXPECT_EQ(main->getParent(), nullptr) << "the shop takes the main screen's place";
}

TEST_F(ScreensTest, EventOverSendsThePlayerToTheMainLayerOnlyForTwo) {
    QZ_LayerBloodWarMain* main = open(QZ_LayerBloodWarMain::create());
    clearPrompts();
    push(20253, Body().u8(1).u64(0));
    EXPECT_EQ(prompts(), "removeALLMessage\nremoveALLMessage");  // the manager's, then the screen's
    // State 1 only clears the messages, and the main screen keeps its parent. The next test covers
    // state 2, which leaves the screen.
    EXPECT_NE(main->getParent(), nullptr);
}

TEST_F(ScreensTest, EventEndedSendsThePlayerToTheMainLayer) {
    // A real main scene is needed here, because the check is that this scene switches its layer
    // back. The blood war is entered through it and not opened on its own.
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    step();
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    ASSERT_NE(main, nullptr);
    main->enterLayer(3, 50, false);
    step();
    ASSERT_NE(findIn<QZ_LayerBloodWarMain>(running()), nullptr);
    push(20253, Body().u8(2).u64(0));
    step();
    EXPECT_EQ(main->getMainLayerStatus(), 1);
    EXPECT_EQ(findIn<QZ_LayerBloodWarMain>(running()), nullptr);
    EXPECT_EQ(war()->getOpenState(), 2);
}

TEST_F(ScreensTest, EntrancePriceAndGoldCheck) {
    struct Case {
        int gold;
        bool green;
        std::string sent;
        bool toast;
    };
    // Both kinds of gold count together against the price of 50: 30 + 20 is just enough, 29 + 20 =
    // 49 is one short. The short case turns the label red, sends nothing and shows the toast.
    for (const Case& c : {Case{30, true, "20206", false}, Case{29, false, "", true}}) {
        SCOPED_TRACE(c.gold);
        push(20204, baseInfo(0));  // buy state: sale 50 (ticket price 80), no ticket owned
        war()->setBuyState(true);
        role()->setGold(c.gold);
        role()->setGoldBoune(20);
        // Opened only after the gold is set, because the label's colour is checked straight after
        // opening.
        QZ_LayerBloodWarEntrance* entrance = open(QZ_LayerBloodWarEntrance::create());
        EXPECT_EQ(entrance->getCostLabel()->getString(), "50");
        EXPECT_EQ(entrance->getCostLabel()->getColor(), c.green ? BloodWarView::kGreen : BloodWarView::kRed);
        wire().clearSent();
        clearPrompts();
        ASSERT_TRUE(press(entrance, "onEnterClick"));
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(testsupport::promptedLine("toast(90000214)"), c.toast) << prompts();
    }
}

TEST_F(ScreensTest, CardsAndPopupsLookInTheFirstPlacesOfEachFight) {
    std::vector<Fight> fights = series_({true, false, true});
    fights[1].otherGers.push_back({1001, 4444});  // a fourth general in fight 2: not searched
    // The third general gets type 1001, which has a row in the general table with star 3. The tint
    // expected below depends on that star.
    fights[1].otherGers[2].type = 1001;
    series(fights);
    // Taken from the second fight, so finding it also proves that the search goes past the first
    // fight.
    uint64_t third = fights[1].otherGers[2].uid;
    QZ_NodeBloodWarGerCard* found = open(QZ_NodeBloodWarGerCard::create(third, 2, 0));
    EXPECT_TRUE(found->isDrawn());
    // Whole-number division makes 25 / 10 equal 2, and 3 + 2 gives key 5, whose row has red 5.
    EXPECT_EQ(found->getQualitySprite()->getColor(), engine::Color3B(5, 1, 2)) << "star 3 + quality 25 / 10";
    EXPECT_FALSE(open(QZ_NodeBloodWarGerCard::create(4444, 2, 0))->isDrawn());
    // The same uid that was found with source 2 gives no drawing with 7, so the source decides
    // where the card looks.
    EXPECT_FALSE(open(QZ_NodeBloodWarGerCard::create(third, 7, 0))->isDrawn());
    EXPECT_FALSE(QZ_LayerBloodWarGerInfo::create(4444, 3, 0)->isShown());
    QZ_LayerBloodWarGerInfo* info = QZ_LayerBloodWarGerInfo::create(third, 3, 0);
    EXPECT_TRUE(info->isShown());
    EXPECT_EQ(info->getLevelLabel()->getString(), "L10");
    EXPECT_FALSE(QZ_LayerBloodWarGerInfo::create(third, 6, 77)->isShown()) << "no report 77";
}

TEST_F(ScreensTest, SkillTintsCountryAndKingdomFrames) {
    EXPECT_EQ(open(QZ_NodeBloodWarSkill::create(1))->getQualitySprite()->getColor(), engine::Color3B(14, 1, 2));
    EXPECT_EQ(open(QZ_NodeBloodWarSkill::create(2))->getQualitySprite()->getColor(), engine::Color3B(9, 1, 2));
    QZ_LayerBloodWarSkillInfo* info = QZ_LayerBloodWarSkillInfo::create(1);
    EXPECT_EQ(info->getCountryLabel()->getString(), "90000209");
    EXPECT_EQ(info->getLevelLabel()->getString(), "13Q");
    // General 1001 has kingdom 2 and shows frame 1, so the frame's digit is one below the kingdom.
    EXPECT_EQ(frameOf(open(QZ_NodeBloodWarGerCardSelect::create(1001))->getCountry()), "ico_camp_1.png");
    QZ_NodeBloodWarGerCardSelect* outside = open(QZ_NodeBloodWarGerCardSelect::create(1002));
    // For kingdom 11 the same step gives 10, and the character ten places after '0' is ':'. The
    // check makes sure that no frame of such a name is shown.
    EXPECT_NE(frameOf(outside->getCountry()), "ico_camp_:.png") << "kingdom 11 shows no frame";
}

// Two ready screens on one series: the first plays the first fight; the second, off the running
// scene under the fight, plays nothing.
TEST_F(ScreensTest, ReadyScreensPlayTheFirstFightOnceAfterFiveSeconds) {
    series(series_({true, true, true}));
    QZ_LayerBloodWarReady* one = open(QZ_LayerBloodWarReady::create());
    QZ_LayerBloodWarReady* two = open(QZ_LayerBloodWarReady::create());
    EXPECT_EQ(one->getName(0)->getString(), "me");
    EXPECT_EQ(one->getServer(1)->getString(), "(2)") << "a server the list lacks shows its number";
    clearPosted();
    // After 4.5 seconds nothing has started; one more second passes the five-second mark.
    stepSeconds(4.5f);
    EXPECT_EQ(findIn<QZ_SceneGame>(running()), nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(posted(), std::vector<int>({5}));
    QZ_SceneGame* game = findIn<QZ_SceneGame>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getAttackName(), "foe");
    // The scene has taken over the first fight's record, so the list no longer holds it. The
    // second fight's record must still be there for its own turn.
    EXPECT_EQ(war()->m_fightArr.at(0)->m_fight, nullptr);
    EXPECT_NE(war()->m_fightArr.at(1)->m_fight, nullptr) << "the second ready screen took no fight of the series";
    EXPECT_EQ(war()->getCurFightIndex(), 0);
    // Long enough for a second start if either screen's timer repeated or the other screen still
    // had something to play.
    stepSeconds(6.0f);
    EXPECT_EQ(posted(), std::vector<int>({5})) << "each starts once; the second had nothing to play";
    (void)two;
}

TEST_F(ScreensTest, PreparationButtonsMarksAndClock) {
    struct Case {
        uint8_t wins, losses;
        bool match, reward;
        int mark;
    };
    // Matching goes on until 12 wins or 3 losses: 11 and 2 still shows the match button, while 12
    // and 0 or 0 and 3 show the reward. The mark rises with the wins, with 0, 5, 11 and 12 wins
    // giving marks 0, 1, 3 and 4.
    for (const Case& c : {Case{11, 2, true, false, 3}, Case{12, 0, false, true, 4}, Case{0, 3, false, true, 0},
                          Case{5, 0, true, false, 1}}) {
        // Packs both numbers into one for the failure message: 11 wins and 2 losses read 112.
        SCOPED_TRACE(int(c.wins) * 10 + c.losses);
        push(20260, Body().u8(5).u8(0).u32(0).u8(c.wins).u8(c.losses));
        QZ_LayerBloodWarPrepare* p = open(QZ_LayerBloodWarPrepare::create());
        EXPECT_EQ(shown(p->getMatchButton()), c.match);
        EXPECT_EQ(shown(p->getComposeButton()), c.match);
        EXPECT_EQ(shown(p->getRewardButton()), c.reward);
        // Goes through all five marks, so a second one left visible fails the test too.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(p->getMark(i)), i == c.mark) << i;
        EXPECT_EQ(p->getWinsLabel()->getString(), std::to_string(c.wins));
        // Losses fill the signs from the first: with 2 losses, signs 0 and 1 show and 2 does not.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(p->getFail(i)), i < c.losses) << i;
    }
    push(20260, Body().u8(5).u8(0).u32(0).u8(1).u8(0));
    QZ_LayerBloodWarPrepare* p = open(QZ_LayerBloodWarPrepare::create());
    wire().clearSent();
    ASSERT_TRUE(press(p, "onMatchClick"));
    EXPECT_EQ(sent(), "20238");
    push(20239, Body().u8(1).u16(30));
    step();
    EXPECT_TRUE(shown(p->getTimeLabel()));
    // The clock already reads one second when it appears, so three more ticks give 00:00:04.
    EXPECT_EQ(p->getTimeLabel()->getString(), "00:00:01");
    EXPECT_TRUE(shown(p->getCancelButton()));
    // The extra 0.05 seconds carry the run clearly past the third tick, so rounding in the frame
    // times cannot leave it one short.
    stepSeconds(3.05f);
    EXPECT_EQ(p->getTimeLabel()->getString(), "00:00:04");
    // Compose while matching: the box, then the cancel and the compose screen.
    wire().clearSent();
    clearPosted();
    ASSERT_TRUE(press(p, "onComposeClick"));
    EXPECT_TRUE(testsupport::promptedLine("confirm(90000202|90000206|90000204|90000205)")) << prompts();
    pressFirst();
    step();
    EXPECT_EQ(sent(), "20240");
    // With no main screen open, the change of screen can only be seen as the posted number 3, the
    // state that shows the compose screen there.
    EXPECT_EQ(posted(), std::vector<int>({3}));
    // The clock is hidden once the server has confirmed the cancel.
    push(20241, Body().u8(1));
    step();
    EXPECT_FALSE(shown(p->getTimeLabel()));
}

TEST_F(ScreensTest, SeriesResultMarksEachFightAndTheOutcome) {
    // Two of the three fights are won but the result byte is 2, so the screen must show failure:
    // the outcome of a live series comes from the byte and not from counting wins.
    series(series_({true, false, true}), 2);
    QZ_LayerBloodWarFightResult* r = open(QZ_LayerBloodWarFightResult::create(0));
    EXPECT_TRUE(shown(r->getSuccess(0)));
    EXPECT_FALSE(shown(r->getSuccess(1)));
    EXPECT_TRUE(shown(r->getFail(1)));
    EXPECT_TRUE(shown(r->getSuccess(2)));
    EXPECT_TRUE(shown(r->getResultFailed()));
    EXPECT_FALSE(shown(r->getResultSuccess()));
    EXPECT_EQ(r->getSelfSlot(9)->getChildrenCount(), 1u);
    EXPECT_EQ(r->getOtherSlot(1)->getChildrenCount(), 1u);
    // A replay's outcome comes from its winner's name.
    Body replay;
    replay.u8(1).u16(1).raw(reportBytes({8, "foe", series_({false})}).bytes());
    push(20248, replay);
    QZ_LayerBloodWarFightResult* again = open(QZ_LayerBloodWarFightResult::create(1));
    // The report's winner is "foe" and the player is "me", so the outcome is 2, the same value as
    // a lost live series.
    EXPECT_EQ(again->getOutcome(), 2);
    EXPECT_TRUE(shown(again->getFail(0)));
    EXPECT_EQ(again->getSelfSlot(1)->getChildrenCount(), 0u) << "a series of one fight leaves the others";
    // As the main screen's sub-screen the confirm brings the preparation back.
    clearPosted();
    ASSERT_TRUE(press(again, "onConfirmClick"));
    EXPECT_EQ(posted(), std::vector<int>({5}));
}

TEST_F(ScreensTest, ShopChecksAndKeepsItsPlace) {
    push(20204, baseInfo(5));  // cash 400
    role()->setVipLevel(2);
    // Replaces the 400 from the base info with exactly the good's price, so that one less is too
    // little further down.
    war()->setCash(50);
    struct Case {
        int id, times;
        std::string prompt;
        std::string sent;
    };
    // The same good with no purchases left only shows a toast; with 3 left it sends the purchase.
    for (const Case& c : {Case{1, 0, "toast(90000220)", ""}, Case{1, 3, "", "20228"}}) {
        QZ_NodeBloodWarShopGood* row = open(QZ_NodeBloodWarShopGood::create(c.id, c.times));
        EXPECT_EQ(shown(row->getSaleOut()), c.times == 0);
        EXPECT_EQ(row->getVipLabel()->getColor(), BloodWarView::kGreen) << "VIP 2 of 2";
        wire().clearSent();
        clearPrompts();
        ASSERT_TRUE(press(row, "onBuyClick"));
        EXPECT_EQ(sent(), c.sent);
        if (!c.prompt.empty()) {
            EXPECT_TRUE(testsupport::promptedLine(c.prompt)) << prompts();
        }
    }
    war()->setCash(49);
    QZ_NodeBloodWarShopGood* poor = open(QZ_NodeBloodWarShopGood::create(1, 3));
    clearPrompts();
    ASSERT_TRUE(press(poor, "onBuyClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(90000221)")) << prompts();
    // The row was created at VIP 2 and is pressed at VIP 1, so the check uses the role's level at
    // the moment of the press. The cash is put back to 50 so that only the level can fail.
    role()->setVipLevel(1);
    war()->setCash(50);
    clearPrompts();
    ASSERT_TRUE(press(poor, "onBuyClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(90000222)")) << prompts();

    Body goods;
    goods.u8(1).u16(20);
    // Twenty rows make the list long enough to be scrolled by 140; a short list would have no
    // place to keep.
    for (int i = 0; i < 20; ++i) goods.u16(1).u16(3);
    push(20226, goods);
    wire().clearSent();
    QZ_LayerBloodWarShop* shop = open(QZ_LayerBloodWarShop::create());
    EXPECT_EQ(sent(), "20225 20220");
    TableView* table = shop->getTable();
    ASSERT_NE(table, nullptr);
    engine::Point top = table->getContentOffset();
    table->setContentOffset(engine::Point(top.x, top.y + 140));
    wire().clearSent();
    // The purchase's answer makes the shop ask for its goods again, which is why the place has to
    // survive both this push and the list after it.
    push(20229, Body().u8(1));
    step();
    EXPECT_EQ(sent(), "20225");
    EXPECT_EQ(table->getContentOffset().y, top.y + 140) << "a purchase keeps the list's place";
    push(20226, goods);
    step();
    EXPECT_EQ(table->getContentOffset().y, top.y + 140) << "and so does the list that follows";
    ASSERT_TRUE(press(shop, "onBuffClick"));
    step();
    EXPECT_EQ(shop->getTab(), 2);
}

// The list arriving after the shop opened: the place saved from the empty list is held inside the
// new list's range, so the first rows show.
TEST_F(ScreensTest, ShopListArrivingAfterOpeningShowsItsFirstRows) {
    QZ_LayerBloodWarShop* shop = open(QZ_LayerBloodWarShop::create());
    // Three goods with 3, 1 and 0 purchases left.
    push(20226, Body().u8(1).u16(3).u16(1).u16(3).u16(2).u16(1).u16(3).u16(0));
    step();
    TableView* table = shop->getTable();
    ASSERT_NE(table, nullptr);
    // The lowest allowed offset is the one that shows the top of the list.
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    EXPECT_NE(findIn<QZ_NodeBloodWarShopGood>(table), nullptr);
}

TEST_F(ScreensTest, RewardBoxOpensWhenTheScoreReachesTheCost) {
    push(20204, baseInfo(5));
    war()->setScore(100);
    // Equal score and cost count as enough: 100 against 100 is green and opens the box, and 99
    // against 100 is refused.
    war()->setScoreCost(100);
    QZ_LayerBloodWarReward* box = open(QZ_LayerBloodWarReward::create());
    EXPECT_EQ(box->getCostLabel()->getColor(), BloodWarView::kGreen);
    wire().clearSent();
    ASSERT_TRUE(press(box, "onOpenClick"));
    EXPECT_EQ(sent(), "20249");
    // The push lowers the score while the box is open, so both labels must be redrawn without
    // opening it again.
    push(20259, Body().u32(99).u32(0));
    step();
    EXPECT_EQ(box->getCostLabel()->getColor(), BloodWarView::kRed);
    EXPECT_EQ(box->getScoreLabel()->getString(), "99");
    wire().clearSent();
    clearPrompts();
    ASSERT_TRUE(press(box, "onOpenClick"));
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(testsupport::promptedLine("toast(90000219)")) << prompts();
}

class ComposeTest : public ScreensTest {
protected:
    // The line-up: 1 in fight 1, 2 to 6 in fight 2 (places 1 to 5), 7 in fight 3 place 1; skills 1, 2.
    QZ_LayerBloodWarCompose* compose() {
        std::vector<Entry> lineUp = {{1, 1001, 1, 1}};
        for (uint8_t k = 2; k <= 6; ++k) lineUp.push_back({k, 1001, 2, static_cast<uint8_t>(k - 1)});
        lineUp.push_back({7, 1001, 3, 1});
        std::vector<Ger> chosen;
        // The chosen generals are taken from the line-up itself, so both lists in the message name
        // the same uids.
        for (const Entry& e : lineUp) chosen.push_back({e.type, e.uid});
        push(20204, baseInfo(3, {}, {}, chosen, {1, 2}, lineUp));
        QZ_LayerBloodWarCompose* c = open(QZ_LayerBloodWarCompose::create());
        // Cleared after opening, so the tests count only what their own drags and presses send.
        wire().clearSent();
        return c;
    }
};

TEST_F(ComposeTest, SlotsMapToGroupsAndPositions) {
    struct Case {
        int slot;
        uint8_t group, pos;
    };
    // Slot 0 is the only one of group 1 and gives position 2. Slots 1 to 6 are group 2 and 7 to 12
    // are group 3, each with positions 1 to 6: slot 12 is 12 - 6 = 6 in group 3.
    for (const Case& c : {Case{0, 1, 2}, Case{6, 2, 6}, Case{7, 3, 1}, Case{12, 3, 6}}) {
        uint8_t group = 0, pos = 0;
        QZ_LayerBloodWarCompose::slotPlace(c.slot, group, pos);
        EXPECT_EQ(group, c.group) << c.slot;
        EXPECT_EQ(pos, c.pos) << c.slot;
    }
    EXPECT_EQ(QZ_LayerBloodWarCompose::slotOf(1, 5), 0) << "group 1 is slot 0 whatever its position";
    EXPECT_EQ(QZ_LayerBloodWarCompose::slotOf(3, 6), 12);
}

TEST_F(ComposeTest, TeamDragsSendTheDropSlotOrGoBack) {
    QZ_LayerBloodWarCompose* c = compose();
    ASSERT_TRUE(press(c, "onTeamClick"));
    step();
    // The list must not take touches on this tab, or a drag would scroll it instead of moving a
    // card.
    EXPECT_FALSE(c->getScrollView()->isTouchEnabled());
    ASSERT_NE(c->getCard(0), nullptr);
    drag(centre(c->getGerSlot(0)), centre(c->getGerSlot(12)));
    ASSERT_EQ(wire().sentCount(20236), 1u);
    testsupport::WireFields f = wire().lastSent(20236)->fields();
    // The request names the general's uid, then the group and position of the slot it was dropped
    // on: slot 12 becomes 3 and 6.
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u8(), 3);
    EXPECT_EQ(f.u8(), 6);
    EXPECT_EQ(findIn<QZ_LayerBloodWarGerInfo>(running()), nullptr) << "a drag opens no popup";
    push(20237, Body().u8(1));  // the answer ends the wait mask and redraws
    // On its own slot, and outside every slot: back to its own slot's centre, nothing sent.
    for (engine::Point to : {centre(c->getGerSlot(2)) + engine::Point(3, 3), engine::Point(300, 100)}) {
        wire().clearSent();
        drag(centre(c->getGerSlot(2)), to);
        // Gives the card time to move back before its position is read.
        stepSeconds(0.2f);
        EXPECT_EQ(wire().sentCount(20236), 0u);
        engine::Size s = c->getGerSlot(2)->getContentSize();
        // The position is relative to the slot, so half the slot's size means that the card is
        // centred in it again.
        EXPECT_EQ(c->getCard(2)->getPosition(), engine::Point(s.width / 2, s.height / 2));
    }
    // A plain tap opens the popup.
    tap(c->getCard(7)->getQualitySprite());
    step();
    EXPECT_NE(findIn<QZ_LayerBloodWarGerInfo>(running()), nullptr);
}

TEST_F(ComposeTest, SkillDropsBindOnlyInsideTheListAndTheListKeepsItsPlace) {
    QZ_LayerBloodWarCompose* c = compose();
    EXPECT_TRUE(c->getScrollView()->isTouchEnabled());
    ASSERT_NE(c->getIcon(0), nullptr);
    // Below the list's visible part: nothing, the icon goes back.
    drag(anchorWorld(c->getIcon(0)), engine::Point(160, 40));
    stepSeconds(0.2f);
    EXPECT_EQ(wire().sentCount(20230), 0u);
    EXPECT_EQ(c->getIcon(0)->getPosition(), engine::Point(0, 0));
    // Onto the first row.
    engine::Point row = anchorWorld(c->getRow(0));
    drag(anchorWorld(c->getIcon(0)), row);
    ASSERT_EQ(wire().sentCount(20230), 1u);
    testsupport::WireFields f = wire().lastSent(20230)->fields();
    // The first row is general 1 and the first icon is skill 1; the request carries them in that
    // order.
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u16(), 1);
    EXPECT_EQ(c->getIcon(0), nullptr) << "the dropped icon is taken away";
    // A change-position reply goes to the top; the line-up push after it restores the saved place.
    engine::ScrollView* list = c->getScrollView();
    push(20231, Body().u8(1));  // the answer ends the wait mask
    ASSERT_TRUE(press(c, "onTeamClick"));
    step();
    engine::Point top = list->getContentOffset();
    list->setContentOffset(engine::Point(top.x, top.y + 100));
    // The slots' centres are worked out after the list was scrolled by 100, so the drag still
    // meets them where they now are.
    drag(centre(c->getGerSlot(0)), centre(c->getGerSlot(12)));
    ASSERT_EQ(wire().sentCount(20236), 1u);
    push(20237, Body().u8(1));
    step();
    EXPECT_EQ(list->getContentOffset().y, top.y);
    push(20258, lineUpBytes({{1, 1001, 1, 1}}));
    step();
    EXPECT_EQ(list->getContentOffset().y, top.y + 100);
}

TEST_F(ComposeTest, TappingABoundSkillUnbindsItAndClearsTheRow) {
    // General 9 is in the line-up with skill 2 bound, so the row starts filled and the empty sign
    // is hidden.
    push(20204, baseInfo(3, {}, {}, {{1001, 9}}, {}, {{9, 1001, 1, 1, 2}}));
    QZ_NodeBloodWarSkillCompose* row = open(QZ_NodeBloodWarSkillCompose::create(9, 2));
    EXPECT_FALSE(shown(row->getNoneNode()));
    wire().clearSent();
    ASSERT_TRUE(press(row, "onSkillClick"));
    EXPECT_TRUE(shown(row->getNoneNode()));
    EXPECT_EQ(row->getSkillID(), 0);
    EXPECT_EQ(sent(), "") << "outside a compose screen the row only clears";
    QZ_LayerBloodWarCompose* c = compose();
    // A new line-up binds skill 2 to general 1, which gives the compose screen a row that can be
    // unbound.
    push(20258, lineUpBytes({{1, 1001, 1, 1, 2}}));
    step();
    ASSERT_NE(c->getRow(0), nullptr);
    c->getRow(0)->getParent()->getParent();
    wire().clearSent();
    ASSERT_TRUE(press(c->getRow(0), "onSkillClick"));
    // Inside the compose screen the same press also tells the server, and the row is cleared
    // without waiting for an answer.
    EXPECT_EQ(sent(), "20232");
    EXPECT_EQ(c->getRow(0)->getSkillID(), 0);
}

TEST_F(ComposeTest, EnterPostsFiveAndSendsNothing) {
    QZ_LayerBloodWarCompose* c = compose();
    clearPosted();
    ASSERT_TRUE(press(c, "onEnterClick"));
    // Leaving for the preparation is a change of screen only: 5 is posted and the line-up is not
    // sent again.
    EXPECT_EQ(posted(), std::vector<int>({5}));
    EXPECT_EQ(sent(), "");
}

// Handing a record to a scene takes it out of its list; a series replaced before it was played
// frees what it held (the leak check covers it).
TEST_F(ScreensTest, AnUnplayedSeriesReplacedLeaksNothing) {
    series(series_({true, true, true}));
    // Replaces the series while all three of its records are still held, so the manager has to
    // free them itself.
    series(series_({false}));
    EXPECT_EQ(war()->m_fightArr.size(), 1u);
    // The caller owns the record once it is taken, which is why the test deletes it. A second take
    // gives null, so the record cannot be freed twice.
    sc_fight* record = war()->takeFightRecord(false, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(war()->takeFightRecord(false, 0), nullptr);
    deleteFightRecord(record);
}

}  // namespace
}  // namespace bwtest
