// The place node of the maps: a chapter's look, its touch and the answer that opens the popup;
// the encounter places' countdown and touches.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerChapterMap.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoHard.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "support/ActivityData.h"
#include "support/ExplorerData.h"

namespace campaigntest {
namespace {

class PlaceNodeTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The third number is the level a chapter needs. Chapter 2 asks for 30 and the role below
        // is given 29, so it is closed by a single level, while chapter 1 needs none.
        chapterList("chapterlist.xml", {{1, 1, 0, 0}, {2, 2, 30, 0}});
        dungeonTable(1, 101, 4);
        dungeonTable(2, 201, 4);
        chapterList("chapterlist3.xml", {{21, 1, 0, 0}});
        dungeonTable(21, 2101, 2);
        manager = QZ_ChapterManager::getInstance();
        manager->setNowChaper(1);
        // Chapter 1 holds dungeons 101 to 104. With 103 as the current one, two of the four are
        // done.
        manager->setNowDungeon(103);
        manager->setNowChapterUltra(21);
        role()->setLevel(29);
    }
    // The node takes its look as soon as it gets its id. It needs no parent for that, so tests
    // that only read the look never add it to the scene.
    QZ_NodeDungeonCooinate* place(int type, int id) {
        QZ_NodeDungeonCooinate* node = QZ_NodeDungeonCooinate::create(type);
        node->setNodeId(id);
        return node;
    }
    // A member that is missing or is no label gives "?", so the comparison fails with a readable
    // value instead of a crash.
    std::string text(QZ_NodeDungeonCooinate* node, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(node, name));
        return label ? label->getString() : "?";
    }
    // False both for a hidden member and for a name that is not bound.
    bool shown(QZ_NodeDungeonCooinate* node, const char* name) {
        engine::Node* n = member(node, name);
        return n && n->isVisible();
    }
    QZ_ChapterManager* manager = nullptr;
};

TEST_F(PlaceNodeTest, AChapterAboveTheRolesLevelIsClosedOrangeWithoutStars_ATouchOnlyExplains) {
    QZ_NodeDungeonCooinate* node = place(0, 2);
    EXPECT_FALSE(node->isOpen());
    EXPECT_EQ(node->getTimeline(), "closed");
    auto* name = dynamic_cast<engine::LabelTTF*>(member(node, "coordinateName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), engine::Color3B(230, 136, 13));
    for (const char* star : {"m_pStar1", "m_pStar2", "m_pStar3"}) EXPECT_FALSE(shown(node, star)) << star;
    clearPrompts();
    scene()->addChild(node);
    // Leaves only what the touch sends, so the empty list below proves that a closed chapter asks
    // the server for nothing.
    wire().clearSent();
    ASSERT_TRUE(press(node, "clickGo"));
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(10000600|10000599|10000014)");
    EXPECT_TRUE(wire().sent().empty());
}

TEST_F(PlaceNodeTest, OpenChaptersShowOneTwoOrThreeStars) {
    QZ_NodeDungeonCooinate* fresh = place(0, 1);
    EXPECT_TRUE(fresh->isOpen());
    EXPECT_EQ(fresh->getTimeline(), "open");
    // Dungeons done out of all in the chapter: 103 is the third of four, so two are behind the
    // role.
    EXPECT_EQ(text(fresh, "closeTime"), "2/4");
    EXPECT_TRUE(shown(fresh, "m_pStar1"));
    EXPECT_FALSE(shown(fresh, "m_pStar2"));
    EXPECT_FALSE(shown(fresh, "m_pStar3"));
    engine::Node* warn = member(fresh, "m_pNodeBattleWarn");
    ASSERT_NE(warn, nullptr);
    EXPECT_TRUE(warn->isVisible());
    EXPECT_EQ(warn->getChildrenCount(), 1u);

    // Once the chapter is passed the count is full whatever the current dungeon is, the second
    // star appears and the battle warning goes. A new node is made after each change to show the
    // new state.
    manager->getChapterDataByID(1)->setIsPassed(1);
    QZ_NodeDungeonCooinate* passed = place(0, 1);
    EXPECT_EQ(text(passed, "closeTime"), "4/4");
    EXPECT_TRUE(shown(passed, "m_pStar2"));
    EXPECT_FALSE(shown(passed, "m_pStar3"));
    EXPECT_FALSE(shown(passed, "m_pNodeBattleWarn"));

    // The third star needs this mark on top of the pass.
    manager->getChapterDataByID(1)->setIsNicePass(true);
    EXPECT_TRUE(shown(place(0, 1), "m_pStar3"));
}

TEST_F(PlaceNodeTest, TouchingAnOpenHardChapterAsksForItsDungeons_TheAnswerOpensTheHardPopup) {
    QZ_LayerMainCampaign* h = runHub(24);
    // The hard list holds chapter 21 alone, so the first place found is that one.
    QZ_NodeDungeonCooinate* node = find<QZ_NodeDungeonCooinate>(h->getSubLayer());
    ASSERT_NE(node, nullptr);
    // The step has to be open before the touch, or there would be nothing to complete at the end.
    testsupport::openTutorialStep({{1, 9}}, 1);
    clearPrompts();
    ASSERT_TRUE(press(node, "clickGo"));
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(600)");
    ASSERT_EQ(wire().sentCount(10203), 1u);
    EXPECT_EQ(wire().lastSent(10203)->fields().u16(), 21);
    // The answer is matched to the kind of place by this remembered type, 13 for hard.
    EXPECT_EQ(manager->getLastQueriedType(), 13);
    // Wiped after the request, so the 13 read from the popup's chapter further down must have been
    // set again when the answer came.
    manager->getChapterDataByIDUltra(21)->setType(0);
    chapterInfo(21, 0, {{2101, 5, 1}});
    auto* popup = dynamic_cast<QZ_LayerNodeDownInfoHard*>(h->getSubLayer());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChapterData()->getType(), 13);
    EXPECT_EQ(popup->getType(), 13);
    EXPECT_EQ(QZ_TutorialManager::getInstance()->getStatusID(0), 1);  // the step completed
    EXPECT_EQ(h->getSubLayer()->getParent(), h);
}

TEST_F(PlaceNodeTest, TheNormalAnswerOpensTheNormalPopup_WithoutAHubNothingOpens) {
    // This place hangs directly in the scene. Its request goes out as usual, but with no hub to
    // hold the popup the answer opens nothing.
    QZ_NodeDungeonCooinate* node = place(0, 1);
    scene()->addChild(node);
    ASSERT_TRUE(press(node, "clickGo"));
    chapterInfo(1, 0, {});
    EXPECT_EQ(find<QZ_NodeDowninfo>(scene()), nullptr);
    QZ_LayerMainCampaign* h = runHub(17);
    auto* map = dynamic_cast<QZ_LayerChapterMap*>(h->getSubLayer());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(press(map->getAnchor(1)->getChildByTag(60), "clickGo"));
    // An answer without any dungeon entries is still enough to open the popup.
    chapterInfo(1, 0, {});
    EXPECT_NE(dynamic_cast<QZ_NodeDowninfo*>(h->getSubLayer()), nullptr);
}

TEST_F(PlaceNodeTest, CountDownShowsHoursMinutesSecondsAndTheDayShare) {
    EXPECT_EQ(QZ_NodeDungeonCooinate::countDownText(43200), "12:00:00");
    EXPECT_FLOAT_EQ(QZ_NodeDungeonCooinate::dayShare(43200), 0.5f);
    // 3725 is 3600 + 2 * 60 + 5. Minutes and seconds are padded to two digits, hours are not.
    EXPECT_EQ(QZ_NodeDungeonCooinate::countDownText(3725), "1:02:05");
    // 863 of 86400 seconds is just under 0.01 and counts as 0, so the share is cut down to whole
    // hundredths, not rounded.
    EXPECT_FLOAT_EQ(QZ_NodeDungeonCooinate::dayShare(863), 0.0f);

    // The countdown runs against the server's clock. Fixing it at 1000 makes the closing time
    // below exactly 43200 seconds away, half a day, which the bar shows as a scale of 0.5.
    SocketClient::getInstance()->getHeartBit()->setServerTime(1000);
    testsupport::writeAdventureTable({{501, 1, "", 1, 2}});
    testsupport::giveEncounters({{501}});
    QZ_NodeDungeonCooinate* node = place(1, 501);
    EXPECT_TRUE(shown(node, "m_pStar2"));
    EXPECT_FALSE(shown(node, "m_pStar3"));
    node->setCloseTime(1000 + 43200);
    EXPECT_EQ(text(node, "closeTime"), "12:00:00");
    EXPECT_FLOAT_EQ(member(node, "timebar")->getScaleX(), 0.5f);
    EXPECT_EQ(node->getTimeline(), "notactive");
}

TEST_F(PlaceNodeTest, ARipeCollectEncounterIsCollectedAtOnce_AMissingOneSaysSo) {
    SocketClient::getInstance()->getHeartBit()->setServerTime(1000);
    QZ_LayerMainCampaign* h = runHub(25);
    testsupport::writeAdventureTable({{502, 4}});
    // The ripe time equals the server time, and that already counts as ripe. The touch then sends
    // the collect request with the encounter's id.
    testsupport::giveEncounters({{502, 0, 1000}});
    QZ_NodeDungeonCooinate* node = place(1, 502);
    h->getSubLayer()->addChild(node);
    node->onGetChapterClick(nullptr);
    ASSERT_EQ(wire().sentCount(10514), 1u);
    EXPECT_EQ(wire().lastSent(10514)->fields().u16(), 502);

    // Now it ripens 1000 seconds after the server time. The node is the same one as before, so the
    // touch has to go by the encounter's present data.
    testsupport::giveEncounters({{502, 0, 2000}});
    node->onGetChapterClick(nullptr);
    step();
    auto* panel = dynamic_cast<QZ_NodeFastCollect*>(h->getSubLayer());
    ASSERT_NE(panel, nullptr) << "an unripe one opens its panel in the hub";
    EXPECT_EQ(panel->getEncounterID(), 502);

    clearPrompts();
    // No encounter 999 was given, so the touch ends in a short notice.
    QZ_NodeDungeonCooinate* gone = place(1, 999);
    gone->onGetChapterClick(nullptr);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(2)");
}

TEST_F(PlaceNodeTest, ALockedPlaceOffersTheUnlockAtItsPrice) {
    // Type 8 works without an id: the place is active and its touch offers the unlock.
    QZ_NodeDungeonCooinate* node = QZ_NodeDungeonCooinate::create(8);
    EXPECT_TRUE(node->isActive());
    clearPrompts();
    node->onGetChapterClick(nullptr);
    // The price comes from the role and not from a fixed number, so the check follows whatever the
    // role reports.
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm( |P" + std::to_string(role()->getExplorFreeNeedMonney()) +
                             "|10000155|30000013)");
    // Without a type the touch does nothing at all, not even removing earlier messages.
    QZ_NodeDungeonCooinate* empty = QZ_NodeDungeonCooinate::create();
    clearPrompts();
    empty->onGetChapterClick(nullptr);
    EXPECT_EQ(prompts(), "");
}

}  // namespace
}  // namespace campaigntest
