// The kingdom war's map on its shipped layout: placing and zooming the content, the kept scale,
// horses, arrows, the automatic replay of the own fight and the stage pushes.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "Common/SocketClient.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_NodeQZWarArrow.h"
#include "Game/CityWar/QZ_NodeQZWarHorse.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/CityWar/QZ_LayerQZWarReport.h"
#include "Game/Role/QZ_RoleData.h"
#include "QZWarMapFixture.h"
#include "engine/ActionManager.h"
#include "engine/ControlButton.h"
#include "engine/MenuItem.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "support/Prompts.h"

namespace {

using testsupport::QZWarField;

// Every test starts with a stored scale of 0.75, stage 3 and the sample battlefield, all set
// before a map exists. Tests that need another round push their own field before or after open().
class QZWarMapTest : public testsupport::QZWarMapFixture {
protected:
    void SetUp() override {
        QZWarMapFixture::SetUp();
        // Written before any map opens, so a scale stored by an earlier test cannot change the
        // starting zoom.
        engine::SettingsStore::getInstance()->setFloatForKey(QZ_LayerQZWarMap::kScaleKey, 0.75f);
        info(3);
        battleField(testsupport::sampleField());
    }
    QZ_LayerQZWarMap* open() {
        auto* map = QZ_LayerQZWarMap::create();
        scene()->addChild(map);
        step();
        return map;
    }
    // Runs steps until the zoom animation ends. The limit of 60 steps keeps an endless zoom from
    // hanging the run; the caller's scale check then fails instead.
    void settle(QZ_LayerQZWarMap* map) {
        for (int i = 0; i < 60 && map->isZooming(); ++i) step();
    }
    // Content, world map 2000 wide at 0, visible area 480 wide: the clamping the Part's example uses.
    static void plainGeometry(QZ_LayerQZWarMap* map) {
        map->getContent()->setScale(1.0f);
        findMember(map, "worldMap")->setContentSize(engine::Size(2000, 1500));
        findMember(map, "worldMap")->setPosition(engine::Point(0, 0));
        findMember(map, "m_pNodeDisPlay")->setContentSize(engine::Size(480, 320));
    }
    static engine::Node* findMember(engine::Node* root, const char* name) { return testsupport::findMember(root, name); }
    // Each entry is from city, to city and a one-byte kind. The count goes ahead of the entries,
    // so an empty list still makes a complete frame.
    void horses(const std::vector<std::array<uint32_t, 3>>& list) {
        testsupport::WireFrame f = wire().reply(16312);
        f.u8(1).u16(static_cast<uint16_t>(list.size()));
        for (const auto& h : list) f.u32(h[0]).u32(h[1]).u8(static_cast<uint8_t>(h[2]));
        f.push();
        step();
    }
    // Pushes a record of one battle with one fight. The defender is the own role, or role 5 when
    // own is false, and the attacker is role 6. The replay id closes the fight, while the round
    // comes near the end of the frame, after the three u32 values and the dead byte.
    void fightRecord(uint16_t round, uint64_t replay, bool own = true) {
        testsupport::WireFrame f = wire().reply(16322);
        f.u8(1).u16(1).u8(2).u8(1).u16(1);
        f.u8(1).u32(own ? testsupport::kQZWarOwnRole : 5).u16(1).str("D").u8(1).u64(10).u32(6).u16(2).str("A").u8(1)
            .u64(20).u64(replay);
        f.u8(1).u32(10).u32(20).u32(30).u8(0).u16(round).u32(2);
        f.push();
        step();
    }
};

TEST_F(QZWarMapTest, ZoomStepsInDoubleAndStopsAtTheBounds) {
    QZ_LayerQZWarMap* map = open();
    engine::Node* content = map->getContent();
    ASSERT_FLOAT_EQ(content->getScale(), 0.75f);
    // Seven steps of 0.1 lead from 0.75 to 1.45. The result is compared exactly, not with a
    // tolerance: 1.45000017f is the next float above 1.45f, so adding the steps up in another way
    // can fail here.
    for (int i = 0; i < 7; ++i) {
        map->onBigerClicked(nullptr, 0);
        settle(map);
    }
    EXPECT_EQ(content->getScale(), 1.45000017f);
    // One more click at the upper bound must leave the scale bit for bit the same and find the
    // button disabled.
    map->onBigerClicked(nullptr, 0);
    settle(map);
    EXPECT_EQ(content->getScale(), 1.45000017f);
    EXPECT_FALSE(member<engine::ControlButton>(map, "m_pButtonBigger")->isEnabled());

    // Setting the scale directly skips the way back. From 0.75 two steps down reach 0.55, here the
    // float just below 0.55f, and a third click changes nothing. Leaving the upper bound has also
    // enabled the bigger button again.
    content->setScale(0.75f);
    for (int i = 0; i < 2; ++i) {
        map->onLowerClicked(nullptr, 0);
        settle(map);
    }
    EXPECT_EQ(content->getScale(), 0.549999952f);
    map->onLowerClicked(nullptr, 0);
    settle(map);
    EXPECT_EQ(content->getScale(), 0.549999952f);
    EXPECT_FALSE(member<engine::ControlButton>(map, "m_pButtonLower")->isEnabled());
    EXPECT_TRUE(member<engine::ControlButton>(map, "m_pButtonBigger")->isEnabled());
}

TEST_F(QZWarMapTest, ARefusedZoomStillClampsAndMoves) {
    QZ_LayerQZWarMap* map = open();
    // 1.5 is already above the last zoom step of 1.45, so the click below cannot enlarge the map
    // any further.
    map->getContent()->setScale(1.5f);
    map->moveMapTo(engine::Point(0, 0));
    map->getContent()->setPosition(engine::Point(50, 60));  // off the last place set
    map->onBigerClicked(nullptr, 0);
    settle(map);
    EXPECT_FLOAT_EQ(map->getContent()->getScale(), 1.5f);
    // The content was put at (50, 60), and positive coordinates would leave a gap at the map's
    // lower left. The refused click still has to pull both back to 0 or less.
    EXPECT_LE(map->getContent()->getPositionX(), 0.0f);
    EXPECT_LE(map->getContent()->getPositionY(), 0.0f);
    // The clamp size is the world map's width times the current scale, so it must follow the 1.5
    // set by hand.
    EXPECT_FLOAT_EQ(map->getClampSize().width, findMember(map, "worldMap")->getContentSize().width * 1.5f);
}

TEST_F(QZWarMapTest, MoveMapToAppliesTheLowerBoundFirst) {
    QZ_LayerQZWarMap* map = open();
    plainGeometry(map);
    // With 480 visible of 2000, x may run from 480 - 2000 = -1520 to 0, so 100 becomes 0 and -2000
    // becomes -1520. A world of 400 is narrower than the view and its lower bound is 80: -100 is
    // first raised to 80, then cut to 0 by the upper bound. The opposite order would end at 80.
    struct Case {
        float worldWidth, x, expected;
    } cases[] = {{2000, 100, 0}, {2000, -2000, -1520}, {2000, -700, -700}, {400, -100, 0}, {400, 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        findMember(map, "worldMap")->setContentSize(engine::Size(c.worldWidth, 1500));
        map->moveMapTo(engine::Point(c.x, 0));
        EXPECT_FLOAT_EQ(map->getContent()->getPositionX(), c.expected);
    }
}

TEST_F(QZWarMapTest, TheScaleIsKeptForTheNextOpening) {
    // Removes the 0.75 that SetUp stored, so the same value below has to come from the map's own
    // default.
    engine::SettingsStore::getInstance()->deleteValueForKey(QZ_LayerQZWarMap::kScaleKey);
    QZ_LayerQZWarMap* map = open();
    EXPECT_FLOAT_EQ(map->getContent()->getScale(), 0.75f);
    map->onBigerClicked(nullptr, 0);
    settle(map);
    // The scale must be in the store once the map is gone. It is read back with a default of 0, so
    // 0.85 can only be a stored value, and the next map has to open with it.
    map->removeFromParentAndCleanup(true);
    step();
    EXPECT_FLOAT_EQ(engine::SettingsStore::getInstance()->getFloatForKey(QZ_LayerQZWarMap::kScaleKey, 0), 0.85f);
    EXPECT_TRUE(m_log.contains("store KEY_QZWAR_LAST_SCALE=0.850000"));
    EXPECT_FLOAT_EQ(open()->getContent()->getScale(), 0.85f);
}

TEST_F(QZWarMapTest, CentringPutsTheCityAtTheMiddleOfTheVisibleArea) {
    QZ_LayerQZWarMap* map = open();
    engine::Node* area = findMember(map, "m_pNodeDisPlay");
    engine::Size d = area->getContentSize();
    engine::Point centre = area->convertToWorldSpace(engine::Point(d.width / 2, d.height / 2));
    for (uint32_t city : {2u, 1u}) {  // both far enough from the map's edges
        map->centerCity(city);
        engine::Node* pos = map->getCityPos(city);
        // The city node lies inside the moved and scaled content, so both points are turned into
        // world coordinates before they are compared.
        engine::Point at = pos->getParent()->convertToWorldSpace(pos->getPosition());
        EXPECT_NEAR(at.x, centre.x, 0.01);
        EXPECT_NEAR(at.y, centre.y, 0.01);
    }
    engine::Point before = map->getContent()->getPosition();
    // City 99 is not in the six-city table; the call must leave the content where it was.
    map->centerCity(99);
    EXPECT_EQ(map->getContent()->getPosition(), before);
}

// One march and what its horse must show: x is the expected position, placed whether it is
// visible, moving whether it still runs to its goal, and flipped whether the rider is mirrored.
struct HorseCase {
    uint32_t from, to, elapsed, total;
    float x;
    bool placed, moving, flipped;
};

TEST_F(QZWarMapTest, HorsesRunAlongTheirMarch) {
    // With city 1 at x 0 and city 2 at x 100, x is the start plus the elapsed share of the way:
    // 100 * 30 / 60 = 50, and 100 * 70 / 60 = 116.67 for a march past its total. That last horse
    // stands beyond city 2 and is flipped, although its march leads to the right.
    const HorseCase cases[] = {
        {1, 2, 30, 60, 50, true, true, false},   // half way, 30 s to go
        {2, 1, 30, 60, 50, true, true, true},    // the other way: flipped
        {1, 2, 70, 60, 116.666672f, true, false, true},  // past its total: not moved (no wrap)
        {1, 2, 0, 0, 0, false, false, false},    // no total: not placed
    };
    for (const HorseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ">" << c.to << " " << c.elapsed << "/" << c.total);
        QZWarField field = testsupport::sampleField();
        field.state = 2;
        field.marchTime = c.elapsed;
        field.marchTotal = c.total;
        battleField(field);
        QZ_LayerQZWarMap* map = open();
        // Both cities are moved before the horses are pushed, because the expected x values are
        // worked out from these two points.
        map->getCityPos(1)->setPosition(engine::Point(0, 0));
        map->getCityPos(2)->setPosition(engine::Point(100, 0));
        horses({{c.from, c.to, 1}});
        ASSERT_EQ(map->getHorses().size(), 1u);
        QZ_NodeQZWarHorse* h = map->getHorses()[0];
        EXPECT_EQ(h->isVisible(), c.placed);
        if (c.placed) {
            EXPECT_NEAR(h->getPositionX(), c.x, 0.001);
        }
        auto* rider = dynamic_cast<engine::Sprite*>(
            findMember(h, "m_pNodeWei")->getChildByTag(QZ_NodeQZWarHorse::kRiderTag));
        ASSERT_NE(rider, nullptr);
        EXPECT_EQ(rider->isFlipX(), c.flipped);
        float before = h->getPositionX();
        // The running marches have 30 s left, so 31 s worth of steps brings their horses to the
        // goal city: x 100 for city 2, x 0 for city 1. The others must still be at their earlier
        // x.
        step(60 * 31);
        EXPECT_NEAR(h->getPositionX(), c.moving ? (c.to == 2 ? 100 : 0) : before, 0.01);
        // Takes this case's map away before the next battlefield is pushed, so each case checks a
        // freshly opened one.
        map->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(QZWarMapTest, AnEmptyOrMisplacedHorseListKeepsWhatIsDrawn) {
    QZWarField field = testsupport::sampleField();
    field.state = 2;
    field.marchTotal = 60;
    battleField(field);
    QZ_LayerQZWarMap* map = open();
    // The second march leads to city 99, which has no place on the map. It is logged and left out,
    // and the valid march beside it is still drawn.
    horses({{1, 2, 1}, {1, 99, 2}});
    EXPECT_EQ(map->getHorses().size(), 1u);
    EXPECT_TRUE(m_log.contains("horse to null city 99"));
    // An empty list does not clear the map: the horse from the push before stays.
    horses({});
    EXPECT_EQ(map->getHorses().size(), 1u);
}

TEST_F(QZWarMapTest, ArrowsPointAtTheNeighboursButNotADeadBoss) {
    // The angle is counted clockwise from straight up: (1, 0) points right and gives 90, (0, 1)
    // points up and gives 0. A zero vector has no direction and gives 0 too.
    EXPECT_FLOAT_EQ(QZ_NodeQZWarArrow::rotationFor(1, 0), 90.0f);
    EXPECT_FLOAT_EQ(QZ_NodeQZWarArrow::rotationFor(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(QZ_NodeQZWarArrow::rotationFor(0, 0), 0.0f);
    QZWarField field = testsupport::sampleField();
    field.target = 3;
    battleField(field);
    QZ_LayerQZWarMap* map = open();
    std::map<int32_t, int> states;
    for (QZ_NodeQZWarArrow* a : map->getArrows()) states[a->getTargetCityId()] = a->getCurState();
    // The arrows go to the neighbours of city 2 in the city table: 1, 3, 4 and 5. Only the target
    // city 3 has state 1.
    EXPECT_EQ(states, (std::map<int32_t, int>{{1, 0}, {3, 1}, {4, 0}, {5, 0}}));
    field.bosses[0].hp = 0;
    battleField(field);
    // Cleared first, or the entry for city 4 from the earlier battlefield would hide that its
    // arrow is gone.
    states.clear();
    for (QZ_NodeQZWarArrow* a : map->getArrows()) states[a->getTargetCityId()] = a->getCurState();
    EXPECT_EQ(states.count(4), 0u);
    // Same place: a zero-length arrow keeps rotation 0.
    auto* arrow = QZ_NodeQZWarArrow::create(3);
    arrow->setState(0, engine::Point(5, 5), engine::Point(5, 5));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
}

TEST_F(QZWarMapTest, OnlyARecentOwnFightAfterAStatePushIsPlayed) {
    QZWarField field = testsupport::sampleField();
    field.round = 5;
    battleField(field);
    QZ_LayerQZWarMap* map = open();
    // The record would qualify by round, replay id and role, but without a 16319 push before it no
    // replay may be requested.
    fightRecord(4, 77);  // no state push yet: nothing
    EXPECT_EQ(wire().sentCount(16326), 0u);
    // The field is in round 5, so a fight of round 4 still counts as recent and one of round 3
    // does not. A recent own fight with replay id 0 has nothing to play and opens the result tab
    // instead. A fight between other roles does neither.
    struct Case {
        uint16_t round;
        uint64_t replay;
        bool own;
        size_t replays;
        bool resultView;
    } cases[] = {{3, 77, true, 0, false}, {4, 77, true, 1, false}, {4, 0, true, 0, true}, {4, 77, false, 0, false}};
    // The sent count runs on through the whole test, so the expected number is added up over the
    // cases.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.round << " " << c.replay << " " << c.own);
        wire().reply(16319).u8(1).u32(1700000000).push();
        step();
        EXPECT_TRUE(map->getAutoPlay());
        fightRecord(c.round, c.replay, c.own);
        // Every record uses the flag up, even one that plays nothing. That is why each case begins
        // with a new 16319 push.
        EXPECT_FALSE(map->getAutoPlay());
        sent += c.replays;
        EXPECT_EQ(wire().sentCount(16326), sent);
        auto* report = dynamic_cast<QZ_LayerQZWarReport*>(war()->getLayerQZWarReport());
        EXPECT_EQ(report != nullptr, c.resultView);
        if (report) {
            EXPECT_EQ(report->getTab(), QZ_LayerQZWarReport::kResultTab);
            report->popLayer(false);  // back on the map for the next case
            step();
        }
    }
}

TEST_F(QZWarMapTest, StageFourAsksForTheBalanceUntilItOpensTheSignUp) {
    // The main scene has to be running, because the last step of this test is a jump through
    // QZ_SceneMain::enterLayer.
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    step();
    auto* map = QZ_LayerQZWarMap::create();
    engine::Director::getInstance()->getRunningScene()->addChild(map);
    step();
    wire().reply(16320).u8(4).u32(1700000000).push();
    step();
    EXPECT_EQ(wire().sentCount(16334), 1u);
    // With no answer to the first request, a second one goes out within these 190 steps.
    step(190);
    EXPECT_EQ(wire().sentCount(16334), 2u);
    wire().reply(16335).u16(0).push();  // empty: stays
    step();
    EXPECT_FALSE(m_log.contains("QZ_SceneMain::enterLayer 3 42 0"));
    // One balance entry is enough to end the waiting: the map then enters layer 3 42 0, which it
    // must not do after the empty reply.
    testsupport::WireFrame f = wire().reply(16335);
    f.u16(1).u8(2).u8(30).u8(4).u32(900).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u8(3);
    f.push();
    step();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 3 42 0"));
}

TEST_F(QZWarMapTest, ALogoutWithTheMapOpenLeavesNoManagerAndTheMapGoesQuietly) {
    QZ_LayerQZWarMap* map = open();
    EXPECT_EQ(war()->getLayerQZWarMap(), map);
    // The manager goes first here, while the map is still on the scene. Removing the map
    // afterwards must not bring a new manager to life through getInstance(). The check uses
    // exists(), since war() would create one itself.
    QZ_QZWarData::destroyInstance();
    map->removeFromParentAndCleanup(true);
    step();
    EXPECT_FALSE(QZ_QZWarData::exists());
}

TEST_F(QZWarMapTest, ThePopupsOverTheMapTakeTouchesBeforeTheDisplay) {
    QZ_LayerQZWarMap* map = open();
    auto* zoom = member<engine::ControlButton>(map->getHud(), "m_pButtonBigger");
    EXPECT_EQ(zoom->getTouchPriority(), -1);
    wire().reply(16314).u8(1).u32(2).u16(0).u32(0).u8(0).u8(3).push();  // unasked: no popup
    step(2);
    EXPECT_EQ(war()->getLayerQZWarCityInfo(), nullptr);
    // Marks the camp of city 2 as asked for. The same 16314 reply that was ignored above now opens
    // the popup.
    map->willEnterCamp(2);
    wire().reply(16314).u8(1).u32(2).u16(0).u32(0).u8(0).u8(3).push();
    step(2);
    auto* popup = dynamic_cast<QZ_LayerWindow*>(war()->getLayerQZWarCityInfo());
    ASSERT_NE(popup, nullptr);
    // The zoom button's priority goes from -1 to 2 while the popup is open, so it takes touches
    // after the popup. Closing the popup has to restore -1, or the button would stay behind.
    EXPECT_EQ(zoom->getTouchPriority(), 2);
    popup->popLayer(false);
    step(2);
    EXPECT_EQ(zoom->getTouchPriority(), -1);
}

TEST_F(QZWarMapTest, TheDisplayShowsTheRound) {
    QZWarField field = testsupport::sampleField();
    field.dead = 1;
    field.rebornNeed = 40;
    battleField(field);
    // Only these three keys get real texts. Other texts still appear as their key, which is why
    // the prompt further down reads 30000154 and 30000155.
    loadTexts("70000183=Prepare\n70000195=Board\n30000541=VIP %d\n");
    QZ_LayerQZWarMap* map = open();
    engine::Node* hud = map->getHud();
    EXPECT_EQ(label(hud, "m_pCity"), "Xuchang");
    EXPECT_EQ(label(hud, "m_pGroupID"), "7");
    EXPECT_TRUE(visible(hud, "m_pNodeDead"));
    EXPECT_FALSE(visible(hud, "m_pNodeAlive"));
    EXPECT_EQ(label(hud, "m_pRebornCost"), "40");
    EXPECT_EQ(label(hud, "m_pTextEndTime"), "Prepare：");
    EXPECT_EQ(label(hud, "m_pMessage"), "Board");
    EXPECT_FALSE(member<engine::MenuItem>(hud, "m_pMenuItemGather")->isEnabled());  // dead
    // The rebirth costs 40. With 10 gold the click only brings up the confirm prompt and sends
    // nothing; with exactly 40 it sends 16328 at once.
    role()->setGold(10);
    clearPrompts();
    map->onBuyRebornClick(nullptr);
    EXPECT_EQ(wire().sentCount(16328), 0u);
    EXPECT_TRUE(testsupport::promptedLine("confirm(30000154|VIP 0|30000154|30000155)")) << prompts();
    role()->setGold(40);
    map->onBuyRebornClick(nullptr);
    EXPECT_EQ(wire().sentCount(16328), 1u);
}

}  // namespace
