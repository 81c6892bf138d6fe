// The chapter maps: places under their anchors, the current-chapter marker, the kept scroll
// position and the set tabs.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_LayerAdvance.h"
#include "Game/Campaign/QZ_LayerHard.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_LayerNormal.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/TouchDispatcher.h"

namespace campaigntest {
namespace {

class MapsTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The first number is the chapter's id and the second its place on the map. Chapter 4 asks
        // for place 25, which has no anchor among those the tests check.
        std::vector<Chapter> list = {{1, 1, 0, 0}, {2, 2, 0, 1}, {3, 3, 0, 2}, {4, 25, 0, 3}};
        // Dungeon ids start at a hundred times the chapter id plus one, so chapter 3 begins at
        // 301. Each chapter gets four dungeons.
        for (const Chapter& c : list) dungeonTable(c.id, static_cast<uint16_t>(c.id * 100 + 1), 4);
        chapterList("chapterlist.xml", list);
        // The three lists feed three maps: this one the elite map of type 23, the third the hard
        // map of type 24. Their chapter ids do not overlap, so a place built from the wrong list
        // shows up by its id.
        chapterList("chapterlist2.xml", {{11, 1, 0, 0}, {12, 3, 0, 11}});
        dungeonTable(11, 1101, 2);
        dungeonTable(12, 1201, 2);
        chapterList("chapterlist3.xml", {{21, 2, 0, 0}});
        dungeonTable(21, 2101, 2);
    }
    // Null when the hub shows another screen, which the tests use to tell whether the map is still
    // up. The hub itself must exist.
    QZ_LayerNormal* normalMap() { return dynamic_cast<QZ_LayerNormal*>(hub()->getSubLayer()); }
    // Drags the view by dy and lets it come to rest.
    void drag(engine::ScrollView* view, float dy) {
        engine::Rect r = view->getViewRect();
        engine::Point at(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        engine::TouchDispatcher* t = engine::Director::getInstance()->getTouchDispatcher();
        t->injectTouchBegan(1, at);
        // The finger moves in ten equal parts with a tick after each, so a drag of 400 goes 40 at
        // a time and the view sees a movement rather than one jump.
        for (int i = 1; i <= 10; ++i) {
            t->injectTouchMoved(1, engine::Point(at.x, at.y + dy * i / 10));
            step();
        }
        t->injectTouchEnded(1, engine::Point(at.x, at.y + dy));
        // Leaves time for the scrolling after the release to end, so that callers read a final
        // position.
        frames().runFor(3.0);
    }
};

TEST_F(MapsTest, PlacesStandUnderTheirAnchors_TheMarkerUnderTheCurrentChapter) {
    // Set before the hub runs, because the marker is placed while the map is being built.
    QZ_ChapterManager::getInstance()->setNowChaper(3);
    runHub(17);
    QZ_LayerNormal* map = normalMap();
    ASSERT_NE(map, nullptr);
    // In this list the id of chapters 1 to 3 equals their place, so pos serves for both checks.
    for (int pos = 1; pos <= 3; ++pos) {
        auto* place = dynamic_cast<QZ_NodeDungeonCooinate*>(map->getAnchor(pos)->getChildByTag(60));
        ASSERT_NE(place, nullptr) << pos;
        EXPECT_EQ(place->getNodeId(), pos);
        EXPECT_EQ(place->getNodeType(), 0);
    }
    EXPECT_EQ(map->getAnchor(1)->getChildByTag(1020), nullptr);
    ASSERT_NE(map->getMarker(), nullptr);
    EXPECT_EQ(map->getMarker()->getParent(), map->getAnchor(3));
    for (int pos = 4; pos <= 19; ++pos) EXPECT_EQ(map->getAnchor(pos)->getChildByTag(60), nullptr) << "Pos 25 is placed nowhere";
}

TEST_F(MapsTest, AMarkerWithoutItsChapterIsReleased) {
    // No chapter in the list has id 9, so there is no anchor the marker could go under.
    QZ_ChapterManager::getInstance()->setNowChaper(9);
    runHub(17);
    EXPECT_EQ(normalMap()->getMarker(), nullptr);
}

TEST_F(MapsTest, FirstVisitAndASavedZeroShowTheTop_ABounceToMinus300ReopensThere) {
    QZ_LayerMainCampaign* h = runHub(17);
    engine::ScrollView* view = normalMap()->getScrollView();
    ASSERT_NE(view, nullptr);
    // The map is 1200 high, and its top shows when the container is shifted down by the part that
    // does not fit. A view 1000 high would give -200.
    float top = view->getViewSize().height - 1200;
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionY(), top);

    engine::SettingsStore::getInstance()->setFloatForKey("posofbattle", -300);
    // Entering the type already shown builds a new map, which reads the saved position again.
    h->entersubLayer(17);
    EXPECT_FLOAT_EQ(normalMap()->getScrollView()->getContainer()->getPositionY(), -300);
    // Zero is treated as nothing saved, so the map falls back to the top instead of opening at
    // offset 0.
    engine::SettingsStore::getInstance()->setFloatForKey("posofbattle", 0);
    h->entersubLayer(17);
    EXPECT_FLOAT_EQ(normalMap()->getScrollView()->getContainer()->getPositionY(), top);
}

TEST_F(MapsTest, OnlyTheRestingPlaceIsSaved) {
    runHub(17);
    engine::ScrollView* view = normalMap()->getScrollView();
    drag(view, 400);
    float rest = view->getContainer()->getPositionY();
    // Compared with where the view came to rest, not with the top plus 400, since the view may
    // settle elsewhere than where the finger left it.
    EXPECT_FLOAT_EQ(engine::SettingsStore::getInstance()->getFloatForKey("posofbattle"), rest);
    // Shows that the drag really moved the map.
    EXPECT_GT(rest, view->getViewSize().height - 1200);
}

TEST_F(MapsTest, TheOwnTabIsSelectedAndOff_TheHardTabChecksTheLevel) {
    QZ_LayerMainCampaign* h = runHub(17);
    auto* normalTab = dynamic_cast<engine::MenuItemImage*>(member(normalMap(), "m_pNormalBt"));
    ASSERT_NE(normalTab, nullptr);
    EXPECT_FALSE(normalTab->isEnabled());
    EXPECT_FALSE(normalTab->getZoomOnTouchDown());

    role()->setLevel(20);
    role()->setRoleHardLimit(25);
    clearPrompts();
    ASSERT_TRUE(press(normalMap(), "onHardClick"));
    EXPECT_EQ(prompts(), "toast(L25)");
    EXPECT_NE(normalMap(), nullptr) << "the map stays";

    // A level equal to the limit is enough; only a lower one, such as 20 against 25, gets the
    // toast.
    role()->setLevel(25);
    ASSERT_TRUE(press(normalMap(), "onHardClick"));
    EXPECT_NE(dynamic_cast<QZ_LayerHard*>(h->getSubLayer()), nullptr);
    EXPECT_EQ(h->getCampaignType(), 24);
    auto* place = dynamic_cast<QZ_NodeDungeonCooinate*>(
        static_cast<QZ_LayerHard*>(h->getSubLayer())->getAnchor(2)->getChildByTag(60));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getNodeType(), 13);

    ASSERT_TRUE(press(h->getSubLayer(), "onNormalClick"));
    EXPECT_NE(normalMap(), nullptr);
}

TEST_F(MapsTest, TheEliteMapPlacesItsSetRestoresItsPositionAndChecksTheHardLevel) {
    // The elite map keeps its position under its own key, apart from "posofbattle". It has to be
    // written before the map opens.
    engine::SettingsStore::getInstance()->setFloatForKey("posofbattle2", -300);
    role()->setLevel(10);
    role()->setRoleHardLimit(25);
    QZ_LayerMainCampaign* h = runHub(23);
    auto* map = dynamic_cast<QZ_LayerAdvance*>(h->getSubLayer());
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->getScrollView()->getContainer()->getPositionY(), -300);
    // Here ids and places differ, so a node that was given its place number instead of the
    // chapter's id would fail.
    for (auto [pos, id] : {std::pair<int, int>{1, 11}, {3, 12}}) {
        auto* place = dynamic_cast<QZ_NodeDungeonCooinate*>(map->getAnchor(pos)->getChildByTag(60));
        ASSERT_NE(place, nullptr) << pos;
        EXPECT_EQ(place->getNodeId(), id);
        EXPECT_EQ(place->getNodeType(), 12);
    }
    EXPECT_FALSE(dynamic_cast<engine::MenuItemImage*>(member(map, "m_pAdvanceBt"))->isEnabled());
    clearPrompts();
    // The level check belongs to the hard tab on this map too: level 10 is refused, while the
    // normal tab next to it opens freely.
    ASSERT_TRUE(press(map, "onHardClick"));
    EXPECT_EQ(prompts(), "toast(L25)");
    ASSERT_TRUE(press(map, "onNormalClick"));
    EXPECT_NE(normalMap(), nullptr);
}

}  // namespace
}  // namespace campaigntest
