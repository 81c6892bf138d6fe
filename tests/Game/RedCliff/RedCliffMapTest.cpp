// The red cliff battle map: the head-up display, count-downs, move buttons, the camera, the
// pushes it redraws from, and the ships' placement and sailing on the shipped sea map.
#include <gtest/gtest.h>

#include <cmath>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_NodeFightWarn.h"
#include "Game/RedCliff/QZ_NodeIslandDetail.h"
#include "Game/RedCliff/QZ_NodeMiniMap.h"
#include "Game/RedCliff/QZ_NodeMiniShip.h"
#include "Game/RedCliff/QZ_NodeRedCliffEnd.h"
#include "Game/RedCliff/Qz_NodeShipUnit.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"
#include "engine/TouchDispatcher.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"
#include "support/RedCliffSample.h"

namespace {

// The player's role id: SetUp gives it to the role, so a ship listed under 7001 is the own ship,
// and a list without it is a battle the player has no ship in.
constexpr uint32_t kOwn = 7001;
// Server time at the start of each test. Voyage starts and battle ends are written as offsets from
// it, so kNow - 60 is a voyage already 60 s old.
constexpr uint32_t kNow = 1700000000;

using testsupport::CliffMain;
using testsupport::CliffShip;

// Tests here hand the client a battle snapshot, open the map on it, then drive it by frames,
// touches, direct handler calls and server frames. A push or reply is queued on the wire and takes
// effect at the next step(), so an expectation about it has to come after one.
class RedCliffMapTest : public testsupport::GameScreenFixture {
protected:
    // The base set-up comes first because the rest uses what it prepares. The ship table is
    // written before the guild manager is destroyed and fetched again, so that the tests run on a
    // manager made after the new templates were in place.
    void SetUp() override {
        GameScreenFixture::SetUp();
        // The camera tests depend on this size. In a view 480 high the centre is at 240, and the
        // lowest map position they expect, -1120, is 480 less a map height of 1600.
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(320, 480,
                                                                                   engine::ResolutionPolicy::ShowAll);
        loadTexts("60000201=产出:%d\n60000202=end\n");
        role()->setUID(static_cast<int>(kOwn));
        // The three types differ in sailing time: 100, 101 and 300 s. The voyage tests rely on the
        // 100, the wind test on the remainders that 101 and 300 leave, and type 9 is used as a
        // ship with no row here.
        writeTable("xml/battleship_ship.xml",
                   "<ships><ship><type>1</type><name>a</name><goldcost>1</goldcost><speed>10</speed><buildnumber>1</buildnumber>"
                   "<heathbuff>5%</heathbuff><atkbuff>3%</atkbuff><sailingtime>100</sailingtime><deadtime>120</deadtime><pic>p</pic></ship>"
                   "<ship><type>2</type><name>b</name><goldcost>1</goldcost><speed>10</speed><buildnumber>1</buildnumber>"
                   "<heathbuff>5%</heathbuff><atkbuff>3%</atkbuff><sailingtime>101</sailingtime><deadtime>60</deadtime><pic>p</pic></ship>"
                   "<ship><type>3</type><name>c</name><goldcost>1</goldcost><speed>10</speed><buildnumber>1</buildnumber>"
                   "<heathbuff>5%</heathbuff><atkbuff>3%</atkbuff><sailingtime>300</sailingtime><deadtime>60</deadtime><pic>p</pic></ship></ships>");
        QZ_GuildDataManager::destroyInstance();
        QZ_GuildDataManager::getInstance();
        clock(kNow);
        clearPrompts();
    }
    static void clock(uint32_t t) { SocketClient::getInstance()->getHeartBit()->setServerTime(t); }
    static QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
    // The snapshot has to be delivered before create(), because the map is built from the data it
    // finds. The step lets the first frame place the ships and the camera. A second call in one
    // test adds a new map beside the earlier one, so use the pointer returned last.
    QZ_LayerRedChiffMain* open(const CliffMain& m) {
        testsupport::deliverCliffMain(m);
        QZ_LayerRedChiffMain* map = QZ_LayerRedChiffMain::create();
        scene()->addChild(map);
        step();
        return map;
    }
    // A running battle with an hour left; the other fields keep the sample's defaults. A ship is
    // written as role, camp, state, place, target, voyage start, sink time, home, type and
    // remaining cool-down. In these tests camp 2 is Wei and 3 is Shu; state 1 lies still, 2 sails
    // and 3 is in a fort.
    static CliffMain battle(std::vector<CliffShip> ships) {
        CliffMain m;
        m.endTime = kNow + 3600;
        m.ships = std::move(ships);
        return m;
    }
    // The ship's node position in its home point's space.
    static engine::Point at(QZ_LayerRedChiffMain* map, uint32_t role) {
        // A ship without a node gives a point far off the map, so the comparison fails with a
        // readable position instead of the test crashing on a null pointer.
        Qz_NodeShipUnit* n = map->shipNodeOf(cliff()->getServerShipInfoByRoleId(role));
        return n ? n->getPosition() : engine::Point(-9999, -9999);
    }
    // The tolerance of 0.6 a side leaves room for the fraction of a second by which the tests step
    // past a waypoint.
    static void expectNear(const engine::Point& p, float x, float y, const char* what) {
        EXPECT_NEAR(p.x, x, 0.6f) << what;
        EXPECT_NEAR(p.y, y, 0.6f) << what;
    }
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    static void tap(const engine::Point& p) { touches()->injectTap(1, p); }
    // Runs frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest count, so 15.2 s
    // gives 152 frames even if the float product falls just below 152.
    void seconds(float s) { frames().step(static_cast<int>(s * 10.0f + 0.5f), 0.1); }
};

// The shipped map: Shu home 2 at (120, 80); the left route's waypoints (120, 300), (80, 500),
// (60, 650) and its arrival point (60, 720). Positions below are in the home point's space.
TEST_F(RedCliffMapTest, ASideRouteShipStandsOnItsLegAndSailsTheRestOnTime) {
    // A voyage of 100 s has four legs of 25 s. After 60 s two legs are done and 10 of 25 s, or 40
    // %, of the third. From (-40, 420) to (-60, 570) that is x = -40 - 8 and y = 420 + 60.
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 2, 3002, 10001, kNow - 60, 0, 3002}}));
    expectNear(at(map, 5), -48, 480, "40 % from the second waypoint to the third");
    // 15 s finish the third leg. The extra 0.2 s makes sure the waypoint is reached, and on the
    // last leg, 70 units in 25 s, it adds at most 0.56, still inside the tolerance.
    seconds(15.2f);
    expectNear(at(map, 5), -60, 570, "the third waypoint after 15 s");
    seconds(25.2f);
    expectNear(at(map, 5), -60, 640, "the arrival point 25 s later");
}

TEST_F(RedCliffMapTest, ALegTwoShipMovesTwentyThenTwentyFiveSecondsALeg) {
    // 30 s is one full leg and 5 of 25 s of the second, so 20 % of the way from (0, 220) to (-40,
    // 420), which is (-8, 260). The first move therefore lasts the 20 s left of that leg, and the
    // later ones a full 25 s.
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 2, 3002, 10001, kNow - 30, 0, 3002}}));
    expectNear(at(map, 5), -8, 260, "20 % along the second leg");
    seconds(20.2f);
    expectNear(at(map, 5), -40, 420, "the second waypoint after 20 s");
    seconds(25.2f);
    expectNear(at(map, 5), -60, 570, "the third waypoint 25 s later");
    seconds(25.2f);
    expectNear(at(map, 5), -60, 640, "the arrival point");
}

TEST_F(RedCliffMapTest, AVoyageWhoseTimeHasPassedStandsAtItsEnd) {
    // 500 s have gone by on a 100 s voyage. The elapsed time is capped at the sailing time, so the
    // ship is drawn at the arrival point rather than beyond the route.
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 2, 3002, 10001, kNow - 500, 0, 3002}}));
    expectNear(at(map, 5), -60, 640, "e = D");
    seconds(0.5f);
    expectNear(at(map, 5), -60, 640, "the last move takes 0 s");
}

TEST_F(RedCliffMapTest, WithoutASailingTimeTheShipStaysHome) {
    // The last field overrides the ship's type. With no template there is no sailing time to
    // divide the elapsed time by, so the ship is left at its home point, the origin of its space,
    // and the log gets a line.
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 2, 3002, 10001, kNow - 10, 0, 3002, 9}}));
    expectNear(at(map, 5), 0, 0, "type 9 has no template");
    EXPECT_TRUE(m_log.contains("check error"));
    // Both ends, 3002 and 3003, are home points. A route is picked by the island at one of its
    // ends, so this voyage has none and the ship stays at the origin although its type is valid.
    CliffShip nowhere{6, 3, 2, 3002, 3003, kNow - 10, 0, 3002};
    map = open(battle({{kOwn, 3, 1}, nowhere}));
    expectNear(at(map, 6), 0, 0, "no island at either end");
}

TEST_F(RedCliffMapTest, WindShortensTheSailingTimeInSinglePrecision) {
    // The percent is the share of the time that remains, not the cut: 80 turns 100 s into 80. The
    // result is truncated, so 45 % of 101 is 45.45 and gives 45. For 21 % of 300 whole-number
    // arithmetic would give 63, but 0.21f * 300 comes to just under 63 and gives 62. Switching to
    // double or integers would change that last value.
    const struct {
        uint16_t type;
        uint8_t percent;
        int expected;
    } cases[] = {{1, 80, 80}, {2, 45, 45}, {3, 21, 62}};
    for (const auto& c : cases) {
        CliffMain m = battle({{kOwn, 3, 1, 3001, 0, 0, 0, 3001, c.type}});
        m.wind = 1;
        m.accePercent = c.percent;
        // No map is opened here: sailingTime is static and works from the own ship and the wind
        // held in the battle data, so delivering a snapshot is enough.
        testsupport::deliverCliffMain(m);
        EXPECT_EQ(QZ_LayerRedChiffMain::sailingTime(cliff()->getOwnShip()), c.expected) << int(c.percent);
    }
    // With no wind set the full 101 s of type 2 come back, so the percentage must not be applied
    // on its own.
    testsupport::deliverCliffMain(battle({{kOwn, 3, 1, 3001, 0, 0, 0, 3001, 2}}));
    EXPECT_EQ(QZ_LayerRedChiffMain::sailingTime(cliff()->getOwnShip()), 101);
}

TEST_F(RedCliffMapTest, HeadingsAndLegs) {
    // The expected headings are 90 - theta without the flag and -90 - theta with it. For (-10, 10)
    // theta is 135, giving -45; for (-10, -10) with the flag theta is -135, giving 45. The two
    // formulas are half a turn apart, so a sprite facing the other way needs the other one.
    const struct {
        float x, y;
        bool flag;
        float expected;
    } cases[] = {{10, 10, false, 45}, {-10, 10, false, -45}, {10, -10, true, -45}, {-10, -10, true, 45}, {0, 10, false, 0}};
    for (const auto& c : cases) {
        // The factor turns radians into degrees, the unit countDegree takes and returns.
        float theta = std::atan2(c.y, c.x) * 57.29578f;
        EXPECT_NEAR(QZ_LayerRedChiffMain::countDegree(theta, c.flag, engine::Point(0, 0), engine::Point(c.x, c.y)),
                    c.expected, 0.001f)
            << c.x << "," << c.y;
    }
    // The fraction of the voyage picks one of four equal legs, numbered from 1. A boundary such as
    // 0.25 belongs to the leg it begins, except that 1.0 still counts as leg 4. Anything beyond 1
    // gives 0, which is no leg, so the elapsed time has to be capped before asking.
    EXPECT_EQ(QZ_LayerRedChiffMain::checkPosInLine(0.0f), 1);
    EXPECT_EQ(QZ_LayerRedChiffMain::checkPosInLine(0.25f), 2);
    EXPECT_EQ(QZ_LayerRedChiffMain::checkPosInLine(0.6f), 3);
    EXPECT_EQ(QZ_LayerRedChiffMain::checkPosInLine(1.0f), 4);
    EXPECT_EQ(QZ_LayerRedChiffMain::checkPosInLine(1.01f), 0);
}

TEST_F(RedCliffMapTest, BarsTakeTheIntegerPercentAndNothingToWinReadsZero) {
    CliffMain m = battle({{kOwn, 3, 1}});
    // The sample's winning score fits 150: 100 * 100 / 150 is 66.67, and the bar takes the integer
    // part, 66.
    m.shu = 100;
    QZ_LayerRedChiffMain* map = open(m);
    EXPECT_FLOAT_EQ(map->getBar(true)->getPercentage(), 66.0f);
    // A winning score of zero must not be divided by. The bar stays empty while the label still
    // prints both numbers as they came.
    m.winNum = 0;
    map = open(m);
    EXPECT_FLOAT_EQ(map->getBar(true)->getPercentage(), 0.0f);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(testsupport::findMember(map, "m_pResourcesShu"))->getString(), "100/0");
}

TEST_F(RedCliffMapTest, APastBattleShowsZeroAndTheCameraDoesNotFollow) {
    CliffMain m = battle({{kOwn, 3, 1, 3001, 0, 0, 0, 3001}});
    // The end lies 5 s back, so the time left would be negative. The count-down holds at zero
    // instead of showing it.
    m.endTime = kNow - 5;
    // The ship has to be high on the map for the camera check to mean something: following a ship
    // at the bottom leaves the map at 0 as well, while following this one would pull it down to
    // -1120.
    m.ships[0] = {kOwn, 2, 1, 2001, 0, 0, 0, 2001};  // at the top of the map
    QZ_LayerRedChiffMain* map = open(m);
    step(3);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(testsupport::findMember(map, "m_pTime"))->getString(), "00:00:00");
    EXPECT_FLOAT_EQ(map->getMapRoot()->getPositionY(), 0.0f);
}

TEST_F(RedCliffMapTest, TheCameraCentresTheOwnShipWithinTheMap) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}}));
    // Centring on a height y asks for 240 - y, kept between -1120 and 0. For 100 that is 140, cut
    // to 0; for 1500 it is -1260, raised to -1120. No frame runs between call and check, so with
    // true as the second argument the map has to be placed at once.
    map->getMapRoot()->setPosition(engine::Point(0, 0));
    map->moveMapFromOneByOne(engine::Point(160, 100), true);
    EXPECT_FLOAT_EQ(map->getMapRoot()->getPositionY(), 0.0f);
    map->getMapRoot()->setPosition(engine::Point(0, 0));
    map->moveMapFromOneByOne(engine::Point(160, 1500), true);
    EXPECT_FLOAT_EQ(map->getMapRoot()->getPositionY(), -1120.0f);
    // The Wei home at the top: the camera follows it at the next frame.
    map = open(battle({{kOwn, 2, 1, 2001, 0, 0, 0, 2001}}));
    step();
    EXPECT_FLOAT_EQ(map->getMapRoot()->getPositionY(), -1120.0f);
}

TEST_F(RedCliffMapTest, MoveButtonsByCampStateAndTheTurnBackToggle) {
    // Reads the five buttons as digits in the order down, left, up, right, back. "01110" is thus
    // left, up and right.
    auto shown = [](QZ_LayerRedChiffMain* map) {
        std::string out;
        for (const char* n : {"m_pNodeGoDown", "m_pNodeGoLeft", "m_pNodeGoUp", "m_pNodeGoRight", "m_pNodeGoBack"})
            out += testsupport::findMember(map, n)->isVisible() ? "1" : "0";
        return out;
    };
    // A Shu ship at home sets out left, up or right, and from an island it can go down, back home.
    // For Wei, at the top, up and down change places. A ship in a fort gets no button.
    EXPECT_EQ(shown(open(battle({{kOwn, 3, 1}}))), "01110");
    EXPECT_EQ(shown(open(battle({{kOwn, 3, 1, 10002, 0, 0, 0, 3001}}))), "10000");
    EXPECT_EQ(shown(open(battle({{kOwn, 2, 1, 2001, 0, 0, 0, 2001}}))), "11010");
    EXPECT_EQ(shown(open(battle({{kOwn, 2, 1, 10001, 0, 0, 0, 2001}}))), "00100");
    EXPECT_EQ(shown(open(battle({{kOwn, 3, 3, 10001, 0, 0, 0, 3001}}))), "00000");
    EXPECT_EQ(shown(open(battle({{5, 3, 1}}))), "00000");  // no own ship
    // During a voyage the back button stands alone. Pressing it brings out the direction home,
    // down for Shu, and pressing it again hides that direction.
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 2, 3001, 10002, kNow, 0, 3001}}));
    EXPECT_EQ(shown(map), "00001");
    map->onGoBackClick(nullptr);
    EXPECT_EQ(shown(map), "10001");
    map->onGoBackClick(nullptr);
    EXPECT_EQ(shown(map), "00001");
    // The toggle is left open on purpose. The push then reports the ship lying at 3001, and the
    // voyage's end has to reset the toggle, or the next voyage would start with it still open.
    map->onGoBackClick(nullptr);
    wire().push(16427).u16(1).u32(kOwn).u8(1).u16(3001).u16(0).u64(0).u64(0).push();
    step();
    EXPECT_FALSE(map->isTurnBackShown());
}

TEST_F(RedCliffMapTest, MoveHandlersSendTheirMoves) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1, 3002, 0, 0, 0, 3002}}));
    // Up from any Shu home leads to the middle island, 10002. The body is target, starting place
    // and a kind byte: 27 12 is 10002, 0B BA is 3002, and 01 marks the way out.
    map->onGoUpClick(nullptr, 0);
    map->onGoDownClick(nullptr, 0);  // at home, camp 3: nothing
    ASSERT_EQ(wire().sent(16429).size(), 1u);
    EXPECT_EQ(testsupport::toHex(wire().sent(16429)[0].body), "27 12 0B BA 01");
    map = open(battle({{kOwn, 3, 1, 10003, 0, 0, 0, 3002}}));
    // Drops the earlier frames so that index 0 below is the move made from the new map.
    wire().clearSent();
    // From 10003 the ship goes down to its own home, 3002, and not to another home of its camp.
    // The body now ends in 02, the way back.
    map->onGoDownClick(nullptr, 0);
    EXPECT_EQ(testsupport::toHex(wire().sent(16429)[0].body), "0B BA 27 13 02");
    // For a ship under way the direction handlers send 16453, not another 16429.
    map = open(battle({{kOwn, 3, 2, 3002, 10003, kNow, 0, 3002}}));
    map->onGoUpClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16453), 1u);
}

TEST_F(RedCliffMapTest, ArrivalAtAnIslandAsksForItAndOpensItsDetail) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 2, 3001, 10002, kNow, 0, 3001}}));
    // The own ship now lies at 10002, with state 1 and no target. This arrival makes the client
    // ask for the island with 16433, whose body 27 12 is 10002.
    wire().push(16427).u16(1).u32(kOwn).u8(1).u16(10002).u16(0).u64(kNow).u64(0).push();
    step();
    ASSERT_EQ(wire().sent(16433).size(), 1u);
    EXPECT_EQ(testsupport::toHex(wire().sent(16433)[0].body), "27 12");
    // A first byte other than 1 is a refusal, so no panel may open. The success that follows lists
    // no island at all, and the panel must cope with that.
    wire().reply(16434).u8(2).push();
    step();
    EXPECT_EQ(testsupport::findNode<QZ_NodeIslandDetail>(map), nullptr);
    wire().reply(16434).u8(1).u16(0).push();
    step();
    auto* panel = testsupport::findNode<QZ_NodeIslandDetail>(map);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isInFort());
}

TEST_F(RedCliffMapTest, TouchingAPortraitHoldsTheCameraOnThatShip) {
    // The own ship takes no portrait slot; the others fill the slots in list order. Each name
    // label carries its ship's role id as tag, which tells the touch handler whom to follow.
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 1, 10002, 0, 0, 0, 3002}, {6, 3, 1, 3003, 0, 0, 0, 3003}}));
    // Slot 1 names ship 5 (hidden at its island, but on the map), slot 2 ship 6, slots 3 and 4 nobody.
    EXPECT_EQ(static_cast<uint32_t>(static_cast<engine::LabelTTF*>(testsupport::findMember(map, "m_pLabelPlayerName1"))->getTag()), 5u);
    engine::Node* slot3 = static_cast<engine::Node*>(testsupport::findMember(map, "m_pNodeTouchPlayer3"));
    engine::Point inside = slot3->convertToWorldSpace(engine::Point(15, 15));
    tap(inside);
    EXPECT_FALSE(map->isMapLocked()) << "an empty slot is not taken";
    tap(engine::Point(100, 20));
    EXPECT_FALSE(map->isMapLocked()) << "between the portraits";
    engine::Node* slot1 = static_cast<engine::Node*>(testsupport::findMember(map, "m_pNodeTouchPlayer1"));
    // Beginning without ending keeps the portrait held. While it is held the map is locked, and
    // the camera goes to ship 5 at the middle island instead of the own ship.
    touches()->injectTouchBegan(1, slot1->convertToWorldSpace(engine::Point(15, 15)));
    EXPECT_TRUE(map->isMapLocked());
    seconds(0.5f);
    EXPECT_LT(map->getMapRoot()->getPositionY(), -300.0f) << "the map moved to the island";
    touches()->injectTouchEnded(1, slot1->convertToWorldSpace(engine::Point(15, 15)));
    EXPECT_FALSE(map->isMapLocked());
    // Released, the camera returns to the own ship at the bottom home, where the map position is
    // held at 0.
    step(2);
    EXPECT_FLOAT_EQ(map->getMapRoot()->getPositionY(), 0.0f) << "following the own ship again";
}

// A hold the dispatcher cancels lets the map go: the camera follows the own ship again and a
// portrait takes the next touch.
TEST_F(RedCliffMapTest, ACancelledHoldLetsTheMapGo) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 1, 10002, 0, 0, 0, 3002}}));
    engine::Node* slot1 = static_cast<engine::Node*>(testsupport::findMember(map, "m_pNodeTouchPlayer1"));
    engine::Point inside = slot1->convertToWorldSpace(engine::Point(15, 15));
    touches()->injectTouchBegan(1, inside);
    ASSERT_TRUE(map->isMapLocked());
    seconds(0.5f);
    touches()->injectTouchCancelled(1, inside);
    EXPECT_FALSE(map->isMapLocked());
    step(2);
    EXPECT_FLOAT_EQ(map->getMapRoot()->getPositionY(), 0.0f) << "following the own ship again";
    // A second touch id is used so that anything remembered from the cancelled touch would show: a
    // portrait still tied to touch 1 would refuse this one.
    touches()->injectTouchBegan(2, inside);
    EXPECT_TRUE(map->isMapLocked()) << "the portrait takes a touch again";
    touches()->injectTouchEnded(2, inside);
    EXPECT_FALSE(map->isMapLocked());
}

TEST_F(RedCliffMapTest, PushesRedrawShipsAndTheHud) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {5, 3, 1, 3002, 0, 0, 0, 3002}}));
    Qz_NodeShipUnit* five = map->shipNodeOf(cliff()->getServerShipInfoByRoleId(5));
    wire().push(16482).u32(5).u8(1).push();
    wire().push(16428).u32(99).u16(2).push();  // no ship: nothing
    step();
    ASSERT_NE(five, nullptr);
    // The first value is Wei's score and the second Shu's. With 150 needed, 75 fills the Wei bar,
    // the one for false, to 50 %.
    wire().push(16448).u16(75).u16(30).push();
    step();
    EXPECT_FLOAT_EQ(map->getBar(false)->getPercentage(), 50.0f);
    // One island changes hands: 10001, the left one, goes to camp 3. The Shu flag must come up and
    // the sample's Wei flag must go, since both sprites share the spot.
    wire().push(16449).u16(1).u16(10001).u8(3).push();
    step();
    EXPECT_TRUE(static_cast<engine::Node*>(testsupport::findMember(map, "m_pSpriteLeftIslandShu"))->isVisible());
    EXPECT_FALSE(static_cast<engine::Node*>(testsupport::findMember(map, "m_pSpriteLeftIslandWei"))->isVisible());
}

TEST_F(RedCliffMapTest, TheBattleEndClosesThePanelAndShowsTheEndPopup) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 3, 10002, 0, 0, 0, 3001}}));
    // A value other than 0, so that the reset at the battle's end can be seen.
    cliff()->setBattleId(4);
    map->onClickMiddleIsland(nullptr, 0);
    wire().reply(16434).u8(1).u16(0).push();
    step();
    auto* panel = testsupport::findNode<QZ_NodeIslandDetail>(map);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isInFort());
    wire().push(16455).str("A").str("B").u32(6).u16(1).u8(0).push();  // a fight popup on the panel
    step();
    ASSERT_NE(testsupport::findNode<QZ_NodeFightWarn>(panel), nullptr);
    // 16469 is queued ahead of the end message, 16441, and both are taken in the same run of
    // frames. The reward has to be still pending after the end popup is closed.
    wire().push(16469).u64(1).u16(1).u32(5).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).push();
    wire().push(16441).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0).u16(0).push();
    step(2);
    EXPECT_EQ(testsupport::findNode<QZ_NodeIslandDetail>(map), nullptr);
    EXPECT_EQ(cliff()->getBattleId(), 0);
    auto* warn = testsupport::findNode<QZ_NodeFightWarn>(map);
    ASSERT_NE(warn, nullptr);
    EXPECT_TRUE(warn->isEnd()) << "the panel's fight popup went with the panel";
    // The result screen waits for this click: closing the end popup is what opens it at the next
    // frame.
    warn->onCloseClick(nullptr, 0);
    step();
    EXPECT_NE(testsupport::findNode<QZ_NodeRedCliffEnd>(map), nullptr);
    EXPECT_TRUE(map->isWinRewardPending());
}

// The shipped sea map is 320 wide and the mini map 160: dots sit at half the ship's map position.
TEST_F(RedCliffMapTest, TheMiniMapDotsFollowTheShipsAtTheMiniMapScale) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}, {6, 2, 1, 2001, 0, 0, 0, 2001}}));
    map->onMiniMapClick(nullptr, 0);
    step();
    auto* mini = testsupport::findNode<QZ_NodeMiniMap>(map);
    ASSERT_NE(mini, nullptr);
    EXPECT_FLOAT_EQ(mini->getMiniMapSize().width, 160.0f);
    engine::Node* sea = testsupport::findMember(map, "worldMap");
    ASSERT_NE(sea, nullptr);
    ASSERT_FLOAT_EQ(sea->getContentSize().width, 320.0f);
    for (uint32_t role : {kOwn, 6u}) {
        Qz_NodeShipUnit* ship = map->shipNodeOf(cliff()->getServerShipInfoByRoleId(role));
        ASSERT_NE(ship, nullptr);
        // A ship's position is relative to its home point, so it goes through world space into the
        // sea map's space before it is halved for the mini map, 160 against 320 wide.
        engine::Point p = sea->convertToNodeSpace(ship->getParent()->convertToWorldSpace(ship->getPosition()));
        // Dots are tagged with the role id, which is how a ship's dot is found again.
        engine::Node* dot = mini->getDrawingArea()->getChildByTag(static_cast<int>(role));
        ASSERT_NE(dot, nullptr) << role;
        expectNear(dot->getPosition(), p.x * 0.5f, p.y * 0.5f, "dot at half the map position");
    }
    auto* own = dynamic_cast<QZ_NodeMiniShip*>(mini->getDrawingArea()->getChildByTag(static_cast<int>(kOwn)));
    auto* wei = dynamic_cast<QZ_NodeMiniShip*>(mini->getDrawingArea()->getChildByTag(6));
    ASSERT_TRUE(own && wei);
    auto color = [](engine::Node* n, const char* member) {
        return static_cast<engine::Node*>(testsupport::findMember(n, member))->getColor();
    };
    EXPECT_EQ(color(own, "m_pLabelName").g, 255);
    EXPECT_EQ(color(own, "m_pLabelName").r, 0);
    EXPECT_TRUE(testsupport::findMember(own, "m_pSpriteTeam")->isVisible());
    EXPECT_FALSE(testsupport::findMember(own, "m_pSpriteEnemy")->isVisible());
    EXPECT_EQ(color(wei, "m_pLabelName").r, 255);
    EXPECT_EQ(color(wei, "m_pLabelName").g, 0);
    EXPECT_TRUE(testsupport::findMember(wei, "m_pSpriteEnemy")->isVisible());

    // A ship known only after opening gets no dot.
    ServerShipInfo* late = ServerShipInfo::create();
    // The ship goes straight into the shared list, without a push. The open mini map must get
    // through its update with a listed ship that has neither a dot nor a map node.
    late->setRoleId(9);
    cliff()->getShipList()->addObject(late);
    step();
    EXPECT_EQ(mini->getDrawingArea()->getChildByTag(9), nullptr);
    EXPECT_EQ(mini->getDrawingArea()->getChildrenCount(), 2u);
}

TEST_F(RedCliffMapTest, TheMiniMapRedrawsItsFlagsAndClosesAtTheBattleEnd) {
    QZ_LayerRedChiffMain* map = open(battle({{kOwn, 3, 1}}));
    map->onMiniMapClick(nullptr, 0);
    step();
    auto* mini = testsupport::findNode<QZ_NodeMiniMap>(map);
    ASSERT_NE(mini, nullptr);
    // Flags at creation come from the sample's owners: left Wei, middle neutral, right Shu.
    EXPECT_TRUE(testsupport::findMember(mini, "m_pSpriteLeftIslandWei")->isVisible());
    EXPECT_TRUE(testsupport::findMember(mini, "m_pSpriteMiddleIslandNeutral")->isVisible());
    EXPECT_TRUE(testsupport::findMember(mini, "m_pSpriteRightIslandShu")->isVisible());
    // The same push that redraws the big map's flags has to reach the mini map while it is open.
    wire().push(16449).u16(1).u16(10001).u8(3).push();
    step();
    EXPECT_TRUE(testsupport::findMember(mini, "m_pSpriteLeftIslandShu")->isVisible());
    EXPECT_FALSE(testsupport::findMember(mini, "m_pSpriteLeftIslandWei")->isVisible());
    wire().push(16441).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0).u16(0).push();
    step(2);
    EXPECT_EQ(testsupport::findNode<QZ_NodeMiniMap>(map), nullptr);
    EXPECT_NE(testsupport::findNode<QZ_NodeFightWarn>(map), nullptr);
}

// Without a battle map above, the dots stay where they were made.
TEST_F(RedCliffMapTest, AMiniMapWithoutABattleMapKeepsItsDots) {
    // The mini map is put straight into the scene. Its dots take their positions from the ship
    // nodes of a battle map above it; with none there the update has to leave them at the origin.
    testsupport::deliverCliffMain(battle({{kOwn, 3, 1}}));
    QZ_NodeMiniMap* mini = QZ_NodeMiniMap::create();
    scene()->addChild(mini);
    step(2);
    engine::Node* dot = mini->getDrawingArea()->getChildByTag(static_cast<int>(kOwn));
    ASSERT_NE(dot, nullptr);
    expectNear(dot->getPosition(), 0, 0, "dot stays");
}

}  // namespace

