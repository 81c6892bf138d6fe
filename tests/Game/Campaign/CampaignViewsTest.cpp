// The campaign's stand-alone views: the navigation list and its rows, the story panel, the events
// view and its event places (first world boss, floor climbing, grey mark).
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_LayerDungeonNavigationList.h"
#include "Game/Campaign/QZ_LayerEvenet.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Campaign/QZ_NodeDescription.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Campaign/QZ_NodeDungeonNavigation.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/LabelFX.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/ExplorerData.h"
#include "support/Prompts.h"

namespace campaigntest {
namespace {

// The times in these tests are offsets from this fixed server time, which keeps countdown texts
// independent of the machine's clock.
constexpr uint32_t kNow = 1780365600;

class CampaignViewsTest : public CampaignTest {
protected:
    // The server time is set before any view exists, because the views work out their countdowns
    // from it. Level 30 meets a limit of 30 exactly; a test of the refusal lowers the level. The
    // added formats show their number, so a limit of 30 reads "N30" on a place and "Z30" in the
    // toast.
    void SetUp() override {
        CampaignTest::SetUp();
        loadTexts(campaignTexts() + "30000765=Z%d\n10000595=N%d\n10000593=10000593\n10000594=10000594\n"
                                    "10000598=10000598\n10000603=10000603\n");
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        role()->setLevel(30);
    }
    // Makes one adventure row and one encounter per close time, with ids from 500 up, so three
    // times give 500, 501 and 502. A close time of 0 means that the encounter has none. The table
    // comes first because the entries refer to its rows by id.
    void encounters(const std::vector<uint32_t>& closeTimes) {
        std::vector<testsupport::AdventureRow> rows;
        std::vector<testsupport::EncounterEntry> entries;
        for (size_t i = 0; i < closeTimes.size(); ++i) {
            uint16_t id = static_cast<uint16_t>(500 + i);
            rows.push_back({id, 1});
            testsupport::EncounterEntry e{id};
            e.closeTime = closeTimes[i];
            entries.push_back(e);
        }
        testsupport::writeAdventureTable(rows);
        testsupport::giveEncounters(entries);
    }
    // A star that is missing from the layout counts like a hidden one, so a result of 0 does not
    // prove that the place has stars at all.
    static int starsShown(engine::Node* place) {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (engine::Node* s = member(place, "m_pStar" + std::to_string(i))) n += s->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(CampaignViewsTest, EncounterListShowsOneAdventureRowPerEncounterAndNoArrows) {
    // The second encounter has no close time and must still get its row. The first closes in 43200
    // of the 86400 seconds of a day, which is the 50 checked at the end.
    encounters({kNow + 43200, 0, kNow + 86400});
    QZ_LayerDungeonNavigationList* list = QZ_LayerDungeonNavigationList::create(18);
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 3u);
    EXPECT_FALSE(list->getSpriteUp()->isVisible());
    EXPECT_FALSE(list->getSpriteDown()->isVisible());
    TableViewCell* cell = list->tableCellAtIndex(list->getTable(), 0);
    // The cell holds its row under tag 1; the cast also proves that the child is a navigation row.
    auto* row = dynamic_cast<QZ_NodeDungeonNavigation*>(cell->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(member(row, "m_pAdvernture")->isVisible());
    EXPECT_FALSE(member(row, "m_pCampaign")->isVisible());
    EXPECT_EQ(row->getTimeline(), "adventure_lefttime_50") << "43,200 s is half a day";
}

TEST_F(CampaignViewsTest, RowWithoutACloseTimeShowsAFullDayAndDoesNotCountDown) {
    encounters({0});
    QZ_NodeDungeonNavigation* row = QZ_NodeDungeonNavigation::create();
    scene()->addChild(row);
    row->setTypeAndIndex(1, 0);
    EXPECT_EQ(row->getTimeline(), "adventure_lefttime_100");
    // With no close time there is nothing to count, so a running tick would be wrong even while
    // the picture still looks right.
    EXPECT_FALSE(row->isScheduled(schedule_selector(QZ_NodeDungeonNavigation::tickTimeCout)));
}

TEST_F(CampaignViewsTest, DayShareBandsTakeTheFirstMatch) {
    // The pairs sit on both sides of the band edges. A share just above a mark takes the next band
    // up and the mark itself its own: 75.5 gives 87, 75 gives 75. A negative share, from a time
    // already past, falls into the lowest band.
    const std::pair<float, const char*> cases[] = {
        {100, "adventure_lefttime_100"}, {87.5f, "adventure_lefttime_100"}, {87, "adventure_lefttime_87"},
        {75.5f, "adventure_lefttime_87"}, {75, "adventure_lefttime_75"}, {62.5f, "adventure_lefttime_75"},
        {62, "adventure_lefttime_62"},   {50, "adventure_lefttime_50"},   {37, "adventure_lefttime_37"},
        {25, "adventure_lefttime_25"},   {-3, "adventure_lefttime_25"},
    };
    // The names are C strings, so their text is compared; a plain equality would compare
    // addresses.
    for (const auto& c : cases) EXPECT_STREQ(QZ_NodeDungeonNavigation::timelineOf(c.first), c.second) << c.first;
}

TEST_F(CampaignViewsTest, StoryPanelShowsTheChapterAndShares) {
    QZ_ChapterData chapter;
    chapter.description = "long ago";
    QZ_NodeDescription* panel = QZ_NodeDescription::create(&chapter);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getStory(), nullptr);
    EXPECT_EQ(panel->getStory()->getString(), "long ago");
    scene()->addChild(panel);
    // The handler is called without a sender, so it has to work from the panel's own data.
    panel->onplayStoryClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("wait(6000)")) << prompts();
    EXPECT_TRUE(m_log.contains("QZ_WeChatManager sendText"));
}

TEST_F(CampaignViewsTest, EventsViewHoldsTheBossTheClimbAndAnEncounterPlace) {
    QZ_LayerEvenet* view = QZ_LayerEvenet::create();
    ASSERT_NE(view, nullptr);
    // The first three places have a fixed order: 6 is the boss, 7 the climb and 11 the encounter.
    // The holders after them must stay empty.
    const int kinds[] = {6, 7, 11};
    for (int i = 0; i < 3; ++i) {
        auto* place = find<QZ_NodeDungeonCooinate>(view->getHolder(i));
        ASSERT_NE(place, nullptr) << i;
        EXPECT_EQ(place->getNodeType(), kinds[i]);
    }
    for (int i = 3; i < QZ_LayerEvenet::kHolders; ++i) EXPECT_EQ(view->getHolder(i)->getChildrenCount(), 0u);
}

TEST_F(CampaignViewsTest, BossPlaceBelowItsLevelRefusesAndSendsNothing) {
    // One level below the limit of 30. Level and limit are set before the place is created, so
    // that it is built with its limit mark showing.
    role()->setLevel(29);
    role()->setRoleHulaoLimit(30);
    QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(6);
    scene()->addChild(place);
    EXPECT_TRUE(member(place, "m_pNodeLimit")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(member(place, "m_pLevelLimit"))->getString(), "N30");
    EXPECT_EQ(starsShown(place), 0);
    // Cleared after the set-up, so the count that follows covers the click alone.
    wire().clearSent();
    place->onGetChapterClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(Z30)")) << prompts();
    EXPECT_EQ(wire().sentCount(11201), 0u);
}

TEST_F(CampaignViewsTest, BossPlaceAtItsLevelAsksAndCountsDownToItsBegin) {
    role()->setRoleHulaoLimit(30);
    // 3661 seconds are one hour, one minute and one second, hence "1:01:01" with the hour
    // unpadded. The role's level equals the limit, which is enough to enter.
    QZ_EventManager::getInstence()->getBoss(0)->setBeginTime(static_cast<int32_t>(kNow + 3661));
    QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(6);
    scene()->addChild(place);
    EXPECT_FALSE(member(place, "m_pNodeLimit")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(member(place, "closeTime"))->getString(), "1:01:01");
    wire().clearSent();
    place->onGetChapterClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("wait(600)")) << prompts();
    EXPECT_EQ(wire().sentCount(11201), 1u);
}

TEST_F(CampaignViewsTest, ClimbPlaceShowsItsStarsAndAPastBegin) {
    role()->setRoleHuaRongLimit(30);
    QZ_EventData2* climb = QZ_EventManager::getInstence()->getClimb();
    climb->setStar(2);
    // The begin lies 5 seconds back, so the label must switch to its fixed text instead of
    // counting below zero.
    climb->setBeginTime(static_cast<int32_t>(kNow - 5));
    QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(7);
    scene()->addChild(place);
    EXPECT_EQ(starsShown(place), 2);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(member(place, "closeTime"))->getString(), "10000593");
    wire().clearSent();
    place->onGetChapterClick(nullptr);
    EXPECT_EQ(wire().sentCount(11301), 1u);
}

// The answers open the panels in the hub's place: 11202 of a boss not open the boss panel at
// once, 11302 the floor-climbing lobby; the registrations go with their answer.
TEST_F(CampaignViewsTest, EventAnswersOpenTheirPanelsInTheHub) {
    role()->setRoleHulaoLimit(30);
    role()->setRoleHuaRongLimit(30);
    QZ_LayerMainCampaign* hub = runHub(18);
    ASSERT_NE(hub, nullptr);
    // The answer pushed below has no fields. That the boss is closed is known from this flag, so
    // it has to be set before the answer arrives.
    QZ_EventManager::getInstence()->getBoss(0)->setIsOpen(false);
    QZ_NodeDungeonCooinate* boss = QZ_NodeDungeonCooinate::create(6);
    scene()->addChild(boss);
    boss->onGetChapterClick(nullptr);
    wire().reply(11202).push();
    step();
    EXPECT_NE(dynamic_cast<QZ_NodeHuLao*>(hub->getSubLayer()), nullptr);
    QZ_NodeDungeonCooinate* climb = QZ_NodeDungeonCooinate::create(7);
    scene()->addChild(climb);
    climb->onGetChapterClick(nullptr);
    // The second answer must replace the boss panel, since both checks read the same sub-layer of
    // the hub.
    wire().reply(11302).push();
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerHuaRong*>(hub->getSubLayer()), nullptr);
}

TEST_F(CampaignViewsTest, GreyMarkShowsItsTimeInABox) {
    QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(10);
    scene()->addChild(place);
    EXPECT_EQ(starsShown(place), 0);
    // This kind has no stars, and its click ends in a box with its text where the boss and the
    // climb send a request.
    place->onGetChapterClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("confirm(10000603| |10000014)")) << prompts();
}

}  // namespace
}  // namespace campaigntest
