// The city battle's map on its shipped layouts: zoom bounds and clicks during a zoom, the phase
// count-down, the city buttons and which city a guild may open by the bidding rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "CityBattleFixture.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_FightProgress.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_NodeCityBattleCity.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace citytest {
namespace {

// Runs the map through taps, drags, clock changes and replies, and checks what it shows, what it
// sends and which screen it opens. A test first gives the manager a city list with phase and end
// time, then opens the map, which draws one button per city slot from that list and this table.
// Tapping a city sends a detail request, and the reply decides which screen takes the map's place.
// Zooms run over several frames, so tests let them settle before comparing scales.
const char* const kTable =
    "<city type=\"10001\" name=\"Luoyang\" buffatk=\"5\" bufflife=\"8\" arround1=\"10002\"/>"
    "<city type=\"10002\" name=\"Xuchang\" buffatk=\"4\" bufflife=\"6\" arround1=\"10001\"/>"
    "<city type=\"10003\" name=\"Changan\" buffatk=\"4\" bufflife=\"6\"/>";

// Cities 10001, 10002 and 10003 are found in slots 1, 2 and 3, so a test can go from an id to its
// button by the last digit.
class MapTest : public CityBattleTest {
protected:
    void SetUp() override {
        CityBattleTest::SetUp();
        // The time formats do not pad, so one hour, one minute and one second read "1:1:1".
        loadTexts("30000647=%d:%d:%d\n30000648=%dd %d:%d:%d\n30000853=S%d.%s\n30000835=free\n30000834=none\n");
        cityTable(kTable);
        holder = QZ_LayerWindow::create();
        scene()->addChild(holder);
    }
    void guild(uint32_t id) { QZ_GuildDataManager::getInstance()->setGuildID(id); }
    // The map pushed on a window of the scene, as the PvP container shows it.
    QZ_LayerCityBattleMap* openMap() {
        QZ_LayerCityBattleMap* map = QZ_LayerCityBattleMap::create();
        holder->pushLayer(map, false);
        step();
        return map;
    }
    // Returns null for a missing or empty slot and for a first child that is not a city button, so
    // callers assert on it before use.
    QZ_NodeCityBattleCity* buttonIn(QZ_LayerCityBattleMap* map, int slot) {
        engine::Node* s = map->getSlot(slot);
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<QZ_NodeCityBattleCity*>(static_cast<engine::Node*>(s->getChildren()->objectAtIndex(0)));
    }
    static CB_CityDetail* detail(uint32_t city, uint8_t phase) {
        CB_CityDetail* d = CB_CityDetail::create();
        d->setCityID(city);
        d->setActivityState(phase);
        return d;
    }
    // A zoom is finished within 30 frames. Reading the scale earlier would catch it halfway.
    void settleZoom() {
        for (int i = 0; i < 30; ++i) step();
    }
    QZ_LayerWindow* holder = nullptr;
};

TEST_F(MapTest, ZoomInStopsBelowOneAndAHalfAndZoomOutAtSixTenths) {
    cityInfo(0, 1, kNow + 100, {city(10001)});
    QZ_LayerCityBattleMap* map = openMap();
    ASSERT_NE(map->getBiggerButton(), nullptr);
    // Each zoom adds a tenth, so four taps go from 1 over 1.1, 1.2 and 1.3 to 1.4, the last step
    // below one and a half.
    for (int i = 0; i < 4; ++i) {
        tap(map->getBiggerButton());
        settleZoom();
    }
    // Compared exactly: the value is the float sum of the steps, which is not the same float as
    // 1.4f.
    EXPECT_EQ(map->getMapNode()->getScale(), 1.4000001f);
    EXPECT_FALSE(map->getBiggerButton()->isEnabled());
    tap(map->getBiggerButton());
    settleZoom();
    EXPECT_EQ(map->getMapNode()->getScale(), 1.4000001f) << "refused at the bound";

    // A new map starts again at its own scale, so the way down does not depend on the zooms above:
    // 0.9, 0.8, 0.7, 0.6.
    QZ_LayerCityBattleMap* other = openMap();
    for (int i = 0; i < 4; ++i) {
        tap(other->getLowerButton());
        settleZoom();
    }
    EXPECT_EQ(other->getMapNode()->getScale(), 0.599999905f);
    EXPECT_FALSE(other->getLowerButton()->isEnabled());
    // Calls the handler directly, past the disabled button, so the handler itself has to hold the
    // lower bound.
    other->onLowerClicked(nullptr, 0);
    settleZoom();
    EXPECT_EQ(other->getMapNode()->getScale(), 0.599999905f);
}

TEST_F(MapTest, AClickDuringItsOwnZoomDoesNothing) {
    cityInfo(0, 1, kNow + 100, {city(10001)});
    QZ_LayerCityBattleMap* map = openMap();
    map->onBigerClicked(nullptr, 0);
    // The flag is set in the click itself, before any frame has passed, so a second click in the
    // same frame is caught too.
    EXPECT_TRUE(map->isZoomingIn());
    step();
    map->onBigerClicked(nullptr, 0);
    settleZoom();
    // Had the second click counted, the scale would be 1.2.
    EXPECT_FLOAT_EQ(map->getMapNode()->getScale(), 1.1f);
    EXPECT_FALSE(map->isZoomingIn());
}

TEST_F(MapTest, TheZoomButtonsTakeTouchesBeforeTheCitiesAfterEveryRedraw) {
    cityInfo(0, 1, kNow + 100, {city(10001)});
    QZ_LayerCityBattleMap* map = openMap();
    EXPECT_EQ(map->getBiggerButton()->getTouchPriority(), QZ_LayerCityBattleMap::kButtonPriority);
    // A new city list makes the map read its overlay again, which replaces the buttons. The
    // priority has to be set on the new ones, or the cities could take their touches.
    cityInfo(0, 1, kNow + 100, {city(10001)});
    step();
    EXPECT_EQ(map->getBiggerButton()->getTouchPriority(), QZ_LayerCityBattleMap::kButtonPriority)
        << "the overlay read again makes new buttons";
}

TEST_F(MapTest, AMapNarrowerThanTheWindowDragsOnlyUpAndDownWithinTheBar) {
    cityInfo(0, 1, kNow + 100, {city(10001)});
    QZ_LayerCityBattleMap* map = openMap();
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Does a whole touch from a fixed point and returns where the map ended up. The moves add up
    // from one call to the next, as the map is not put back.
    auto drag = [&](float dx, float dy) {
        engine::Point at(160, 240);
        touches->injectTouchBegan(1, at);
        touches->injectTouchMoved(1, engine::Point(at.x + dx, at.y + dy));
        touches->injectTouchEnded(1, engine::Point(at.x + dx, at.y + dy));
        step();
        return map->getMapNode()->getPosition();
    };
    // The test window is wider than the map: no sideways move; up and down within the bar's limits.
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // The map is 640 wide, and only a wider window gives the case without sideways movement.
    ASSERT_GT(win.width, 640.0f);
    // The lowest position lets the map's top edge meet the bar of height 96. With a window 960
    // high that is 960 - 96 - 960 = -96; in a window over 1056 high it is capped at 0.
    const float lowY = std::min(win.height - 96 - 960, 0.0f);
    // Half the window less half of the 640 by 960 map puts the map in the centre.
    engine::Point start(win.width / 2 - 320, win.height / 2 - 480);
    EXPECT_EQ(map->getMapNode()->getPosition(), start) << "centred";
    // The sideways part of the drag is dropped, and the upward 40 counts only as far as the limits
    // allow.
    EXPECT_EQ(drag(-50, 40), engine::Point(start.x, std::clamp(start.y + 40, lowY, 0.0f)));
    // Both far drags overshoot on purpose, so the results are the limits themselves, 0 and lowY,
    // whatever the position before.
    EXPECT_EQ(drag(2000, 2000), engine::Point(start.x, 0));
    EXPECT_EQ(drag(-4000, -4000), engine::Point(start.x, lowY));
}

TEST_F(MapTest, CountDownSwitchesToDaysFromOneDayAndStopsAtZeros) {
    struct Case {
        int64_t remaining;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. 86399 is one second short of a day and
    // stays in the short format, and an end already past gives zeros.
    for (Case c : {Case{90061, "1d 1:1:1"}, Case{86399, "23:59:59"}, Case{-1, "0:0:0"}}) {
        cityInfo(0, 1, static_cast<uint32_t>(kNow + c.remaining), {city(10001)});
        // Opened after the new end time is in place, so each case reads a label drawn from its own
        // value.
        QZ_LayerCityBattleMap* map = openMap();
        EXPECT_EQ(map->getCountDownLabel()->getString(), c.text) << c.remaining;
    }
    QZ_LayerCityBattleMap* map = openMap();
    // The last case left the end at one second before now, so the clock is now six seconds past
    // it. The frames that follow give a running count-down time to go below zero.
    serverTime(kNow + 5);
    for (int i = 0; i < 70; ++i) step();
    EXPECT_EQ(map->getCountDownLabel()->getString(), "0:0:0") << "stopped, not counting below zero";
}

TEST_F(MapTest, CityButtonsShowOwnerBidOrNoServerCity) {
    guild(77);
    City held = city(10001);
    held.owner = 77;
    held.ownerName = "Shu";
    held.maxPrice = 800;
    City free = city(10002);
    // Price 0 means nobody has bid, which hides the price label on this city's button.
    free.maxPrice = 0;
    // City 10003 is left out of the list although the table has it, so its slot shows a button
    // without city data.
    cityInfo(77, 1, kNow + 100, {held, free});
    QZ_LayerCityBattleMap* map = openMap();
    QZ_NodeCityBattleCity* own = buttonIn(map, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getCityNameLabel()->getString(), "Luoyang");
    EXPECT_EQ(own->getGuarderNameLabel()->getString(), "S1.Shu");
    // The name is red because the owner is the player's own guild 77.
    EXPECT_EQ(own->getGuarderNameLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(own->getNodeParticle()->isVisible());
    EXPECT_TRUE(own->getHighestPriceLabel()->isVisible());
    QZ_NodeCityBattleCity* neighbour = buttonIn(map, 2);
    ASSERT_NE(neighbour, nullptr);
    EXPECT_EQ(neighbour->getGuarderNameLabel()->getString(), "free");
    // The player's guild holds 10001, and the table names 10002 as its neighbour, so this city is
    // marked as open to bids.
    EXPECT_TRUE(neighbour->getBidFlag());
    EXPECT_TRUE(neighbour->getSpriteParticle()->isVisible());
    EXPECT_FALSE(neighbour->getHighestPriceLabel()->isVisible()) << "no bid yet";
    QZ_NodeCityBattleCity* absent = buttonIn(map, 3);
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(absent->getCityInfo(), nullptr);
    EXPECT_EQ(absent->getGuarderNameLabel()->getString(), "none");
    wire().clearSent();
    // With no city data behind the button the handler must return before it sends a detail
    // request.
    absent->onCityClicked(nullptr, 0);
    EXPECT_TRUE(sentNumbers().empty()) << "a city the server does not list takes no tap";
}

TEST_F(MapTest, AGuildHoldingACityOpensItAndItsNeighboursInBiddingOnly) {
    guild(77);
    City held = city(10001);
    held.owner = 77;
    // The table links 10001 and 10002 to each other and gives 10003 no neighbour. Holding 10001
    // therefore opens the first two and shuts the third.
    cityInfo(77, 1, kNow + 100, {held, city(10002), city(10003)});
    QZ_LayerCityBattleMap* map = openMap();
    EXPECT_TRUE(CityBattleKit::mayOpenBidding(10001));
    EXPECT_TRUE(CityBattleKit::mayOpenBidding(10002));
    EXPECT_FALSE(CityBattleKit::mayOpenBidding(10003));
    clearPrompts();
    // The detail is in the bidding phase, so it is the neighbour rule that refuses this city, with
    // a toast and nothing else prompted.
    map->goMain(detail(10003, 1), nullptr, "Changan");
    EXPECT_EQ(prompts(), "toast(30000837)");
    // The same call for a neighbour passes the rule and puts the bidding screen on top of the
    // window.
    map->goMain(detail(10002, 1), nullptr, "Xuchang");
    EXPECT_NE(dynamic_cast<QZ_LayerCityBattleMain*>(holder->getSubLayer()), nullptr) << "pushed in the map's place";
}

TEST_F(MapTest, APlayerWithoutGuildMayOpenAnyCity) {
    guild(0);
    City held = city(10001);
    // A city held by some other guild is among the three, so the rule must not depend on all of
    // them being free.
    held.owner = 5;
    cityInfo(0, 1, kNow + 100, {held, city(10002), city(10003)});
    for (uint32_t id : {10001u, 10002u, 10003u}) EXPECT_TRUE(CityBattleKit::mayOpenBidding(id)) << id;
}

TEST_F(MapTest, ATappedCityOpensTheScreenOfItsDetailsPhaseAndPhaseZeroNothing) {
    guild(77);
    City fought = city(10001);
    fought.owner = 9;
    // The manager is in phase 2 throughout, while the replies below carry phases 0 and 2. What
    // opens can thus be traced to the detail's own phase.
    cityInfo(77, 2, kNow + 100, {fought, city(10002)});
    QZ_LayerCityBattleMap* map = openMap();
    // Builds a successful reply with one city and one progress entry. Only the id, the phase and
    // the entry's type vary between calls.
    auto detailReply = [&](uint32_t id, uint8_t phase, uint8_t type) {
        testsupport::WireFrame f = wire().reply(15216);
        f.u32(id).u8(0).u16(1);
        f.u32(id).u32(9).str("Wei").u32(1).str("Cao").u32(100).u8(1).u8(0).u32(5000).u8(phase).u32(3).u32(0);
        f.u16(0).u16(1).u8(type).str("A").u32(1).str("D").u32(1).u8(1).u8(0).u8(1).u8(0).u32(1).u32(1);
        f.u16(0).u32(1);
        f.push();
        step();
    };
    QZ_NodeCityBattleCity* button = buttonIn(map, 2);
    ASSERT_NE(button, nullptr);
    wire().clearSent();
    // Goes through the touch dispatch at the slot's place instead of calling the handler, so it
    // also shows that nothing above the city takes the touch.
    tap(map->getSlot(2));
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{15215}) << "a tap on the slot reaches its city";
    detailReply(10002, 0, 1);
    EXPECT_EQ(holder->getSubLayer(), map) << "phase 0 opens nothing";
    // The button is fetched again for the other city, whose handler is then called directly
    // because the touch path is already covered.
    button = buttonIn(map, 1);
    button->onCityClicked(nullptr, 0);
    // Phase 2 in the reply leads to the fight screen, where phase 0 left the map on top.
    detailReply(10001, 2, 1);
    EXPECT_NE(dynamic_cast<QZ_LayerCityBattleFighte*>(holder->getSubLayer()), nullptr);
}

TEST_F(MapTest, ATapOnACitySlotInsideThePvpContainerAsksForItsDetail) {
    guild(77);
    City held = city(10001);
    held.owner = 77;
    cityInfo(77, 1, kNow + 100, {held, city(10002)});
    // Here the container makes the map itself, so the test takes it from the container's sub layer
    // instead of from openMap().
    QZ_LayerPVP* c = QZ_LayerPVP::create(40, false);
    scene()->addChild(c);
    step();
    auto* map = dynamic_cast<QZ_LayerCityBattleMap*>(c->getSubLayer());
    ASSERT_NE(map, nullptr);
    wire().clearSent();
    // The tap has to pass through the container's own layers to reach the slot. One detail
    // request, and no other, shows that it arrived once.
    tap(map->getSlot(1));
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{15215});
}

}  // namespace
}  // namespace citytest
