// The adventure map: places, locked places, shop spots, the recovery count-down, the auto switch;
// and its explore button.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Activity/QZ_TaskData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerAdventureCollectReward.h"
#include "Game/Campaign/QZ_LayerAdventureReward.h"
#include "Game/Campaign/QZ_LayerAdventureRewardAll.h"
#include "Game/Campaign/QZ_LayerExploreHelp.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeAdventureDetail.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Campaign/QZ_NodeQuickSearch.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "support/ActivityData.h"
#include "support/ExplorerData.h"

namespace campaigntest {
namespace {

// Shared setup for the adventure map tests. Each test hands encounters to the explorer manager,
// opens the map as sub layer 18 of the campaign hub, then reads the result from the nodes, from
// the requests sent or from the recorded prompts. The encounter ids used below only mean something
// together with the rows written in SetUp, unless a test writes a table of its own.
class AdventureTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Texts that equal their own number let a prompt be checked by that number, as in
        // "toast(30000599)". The ones with %d are formats, filled with counts before they are
        // shown.
        loadTexts(campaignTexts() + "10000361=%d/%d\n10000360=%d:%d\n70000010=V%d\n60000009=60000009\n"
                                    "60000010=60000010\n60000011=60000011\n30000599=30000599\n30000598=30000598\n"
                                    "30000597=30000597\n30000600=30000600\n30000601=30000601\n");
        // Every end time in the tests is read against this clock: an encounter ending at 5000 is
        // open and one ending at 900 is already over.
        SocketClient::getInstance()->getHeartBit()->setServerTime(1000);
        std::vector<testsupport::AdventureRow> rows;
        // A row starts with id, kind and name. Nine rows of kind 1 are enough to fill all nine
        // places; the rows after them bring the special cases: 600 is collected, 510 has three
        // stars, 700 is of the hidden kind and 6666 belongs to a shop spot.
        for (uint16_t id = 501; id <= 509; ++id) rows.push_back({id, 1, "E" + std::to_string(id)});
        rows.push_back({600, 4, "C"});
        rows.push_back({510, 1, "R", 1, 3});
        rows.push_back({700, 16, "H"});
        rows.push_back({6666, 3, "G", 0, 0, 6});
        testsupport::writeAdventureTable(rows);
    }
    void TearDown() override {
        // The encounters live in a shared manager, so it is dropped here to keep those of one test
        // from reaching the next.
        QZ_ExplorerManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // Returns the map on the hub, starting the hub only if none is running and entering sub layer
    // 18 only if the map is not there yet. The free count is set first, so a map built here is
    // filled with it. A map that is already open comes back without a new fill; call onResetWnd
    // for that. The result is null if the sub layer is of another class.
    QZ_LayerAdventure* open(uint8_t free) {
        role()->setEnCounterFreeNum(free);
        QZ_LayerMainCampaign* h = hub() ? hub() : runHub(18);
        if (!dynamic_cast<QZ_LayerAdventure*>(h->getSubLayer())) h->entersubLayer(18);
        return dynamic_cast<QZ_LayerAdventure*>(h->getSubLayer());
    }
    // Completion count of the first task. Without a task the result is -1, so a missing task
    // cannot pass for one with no progress.
    static int taskProgress() {
        engine::Array* tasks = QZ_TaskManager::getInstance()->getTaskArray();
        return tasks && tasks->count() ? static_cast<QZ_TaskData*>(tasks->objectAtIndex(0))->getMissionCompleteTimes() : -1;
    }
    // The place kind of each of the nine places ("-" for an empty holder), joined.
    static std::string kinds(QZ_LayerAdventure* map) {
        // Only the first child of each holder is looked at. In the result 1 is an encounter, 9 an
        // open place without one and 8 a locked place, so "1 1 9 9 9 9 9 9 -" means two
        // encounters, six open places and an empty ninth holder.
        std::string out;
        for (int i = 0; i < QZ_LayerAdventure::kPlaces; ++i) {
            engine::Node* place = map->getPlace(i);
            auto* node = place && place->getChildrenCount()
                             ? dynamic_cast<QZ_NodeDungeonCooinate*>(place->getChildren()->objectAtIndex(0))
                             : nullptr;
            out += node ? std::to_string(node->getNodeType()) : "-";
            out += i + 1 < QZ_LayerAdventure::kPlaces ? " " : "";
        }
        return out;
    }
};

TEST_F(AdventureTest, LockedPlacesFollowTheFreeCountAtEveryFill) {
    // Five places are open from the start and each free count opens one more: 0 gives five, 1
    // gives six, 3 gives all eight. The ninth holder stays empty throughout. Going from 3 down to
    // 1 matters, as it shows that places are locked again and not only opened.
    struct Case {
        uint8_t free;
        const char* kinds;
    } cases[] = {{0, "9 9 9 9 9 8 8 8 -"}, {3, "9 9 9 9 9 9 9 9 -"}, {1, "9 9 9 9 9 9 8 8 -"}};
    QZ_LayerAdventure* map = open(0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getTag(), 108);
    for (const Case& c : cases) {
        role()->setEnCounterFreeNum(c.free);
        // The new count reaches the places through a fill, so the map is filled again after each
        // change.
        map->onResetWnd();
        EXPECT_EQ(kinds(map), c.kinds) << int(c.free);
    }
}

TEST_F(AdventureTest, EncountersTakeTheFirstEmptyPlacesKeepThemOnARefreshAndANinthTakesPlaceEight) {
    // An entry is id, end time and collect end time. With the clock at 1000, 502 is over. 600 has
    // no end time but can be collected until 4000, so it still takes a place, the one after 501.
    // 6666 goes to a shop spot and uses up none of the places.
    testsupport::giveEncounters({{501, 5000}, {600, 0, 4000}, {700, 5000}, {6666, 5000}, {502, 900}});
    QZ_LayerAdventure* map = open(3);
    EXPECT_EQ(kinds(map), "1 1 9 9 9 9 9 9 -") << "the hidden kind and the closed one are not placed";
    EXPECT_EQ(map->getPlaceNodes()->count(), 2u);
    EXPECT_EQ(QZ_ExplorerManager::getInstance()->getExplorerDataByID(600)->getPos(), 1);
    auto* collect = static_cast<QZ_NodeDungeonCooinate*>(map->getPlaceNodes()->objectAtIndex(1));
    EXPECT_EQ(collect->getCloseTime(), 4000) << "a collect encounter counts down to its collect end";
    ASSERT_NE(map->getShopSpot(3), nullptr);
    EXPECT_EQ(map->getShopSpot(3)->getChildrenCount(), 1u);
    EXPECT_FALSE(member(map, "m_pGerShopBack")->isVisible());

    // The ninth holder is used only when the other eight are taken. 501 to 508 fill places 0 to 7,
    // which leaves place 8 for 509.
    std::vector<testsupport::EncounterEntry> nine;
    for (uint16_t id = 501; id <= 509; ++id) nine.push_back({id, 5000});
    testsupport::giveEncounters(nine);
    map->onResetWnd();
    EXPECT_EQ(kinds(map), "1 1 1 1 1 1 1 1 1");
    EXPECT_EQ(QZ_ExplorerManager::getInstance()->getExplorerDataByID(509)->getPos(), 8);
    // 501 and 506 trade places 0 and 5 by hand. The fill has to respect positions that are already
    // set, and place 5 must end with one node, not with the old and the new one on top of each
    // other.
    QZ_ExplorerManager::getInstance()->getExplorerDataByID(501)->setPos(5);
    QZ_ExplorerManager::getInstance()->getExplorerDataByID(506)->setPos(0);
    map->onResetWnd();
    EXPECT_EQ(map->getPlace(5)->getChildrenCount(), 1u);
}

TEST_F(AdventureTest, AFirstVisitPlaysTheSixLinesThenClearsTheHubsFlag) {
    // The second argument starts the hub as a first visit, which is what makes the dialog appear.
    QZ_LayerMainCampaign* h = runHub(18, true);
    step();
    for (int line = 0; line < 6; ++line) {
        // The dialog is looked up again for every line, so the test does not depend on one dialog
        // object living through all six. The hub's flag must still be set while any line is
        // showing.
        auto* dialog = find<QZ_LayerTutorialDialog>(scene());
        ASSERT_NE(dialog, nullptr) << line;
        EXPECT_TRUE(h->getIsFisrt());
        dialog->onCloseClicked(nullptr);  // the whole text
        dialog->onCloseClicked(nullptr);  // the next line
        step();
    }
    EXPECT_EQ(find<QZ_LayerTutorialDialog>(scene()), nullptr);
    EXPECT_FALSE(h->getIsFisrt());
}

TEST_F(AdventureTest, AnEncountersPlaceOpensItsDungeonPopupOnTheDungeonList) {
    dungeonTable(501, 5001, 2);
    testsupport::giveEncounters({{501, 5000}});
    QZ_LayerAdventure* map = open(3);
    // Touching the place only sends the request. The popup comes with the reply, whose first value
    // is the encounter's id, and then takes the map's position as the hub's sub layer, so the map
    // pointer is not used after the step.
    ASSERT_TRUE(press(map, "clickGo"));
    ASSERT_EQ(wire().sentCount(10504), 1u);
    wire().reply(10505).u16(501).u16(0).u8(50).push();
    step();
    EXPECT_NE(dynamic_cast<QZ_NodeDowninfo*>(hub()->getSubLayer()), nullptr);
}

TEST_F(AdventureTest, TheDetailShowsTheRateEntersTheFightAndGivesUp) {
    dungeonTable(510, 5101, 2);
    testsupport::giveEncounters({{510, 5000}});
    runHub(18);
    auto* detail = QZ_NodeAdventureDetail::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(510));
    ASSERT_NE(detail, nullptr);
    scene()->addChild(detail, 4);
    // Row 510 has three stars, so star1 to star3 show while star4 and star5 stay hidden.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(member(detail, "star" + std::to_string(i))->isVisible(), i <= 3) << i;
    ASSERT_TRUE(press(detail, "onChapterClick"));
    ASSERT_EQ(wire().sentCount(10504), 1u);
    wire().reply(10505).u16(510).u16(0).u8(50).push();
    step();
    EXPECT_NE(dynamic_cast<QZ_NodeDowninfo*>(hub()->getSubLayer()), nullptr);
    EXPECT_EQ(find<QZ_NodeAdventureDetail>(scene()), nullptr);

    // Entering the dungeon closed the first detail but left encounter 510 in the manager, so a
    // second detail can be made from the same data.
    detail = QZ_NodeAdventureDetail::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(510));
    scene()->addChild(detail, 4);
    detail->onGiveUpCilck(nullptr);
    ASSERT_EQ(wire().sentCount(10510), 1u);
    // This reply carries a result and no id. The encounter that disappears is the one the detail
    // was opened for.
    wire().reply(10511).u8(1).push();
    step();
    EXPECT_EQ(QZ_ExplorerManager::getInstance()->getExplorerDataByID(510), nullptr);
    EXPECT_EQ(find<QZ_NodeAdventureDetail>(scene()), nullptr);
}

TEST_F(AdventureTest, TheDetailClosesItselfInAutoModeAndOpensTheLevelUpWhenTheLevelRose) {
    testsupport::giveEncounters({{501, 5000}});
    role()->setLevel(10);
    // The switch is set before the detail is created and put on the scene, so the detail runs in
    // auto mode from its first frame.
    engine::SettingsStore::getInstance()->setBoolForKey("autoGoDiscovery", true);
    auto* detail = QZ_NodeAdventureDetail::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(501));
    ASSERT_NE(detail, nullptr);
    // The level before the exploration. The role is at 10 now, so 9 counts as a rise and brings up
    // the level-up layer once the detail closes.
    detail->setPreLevel(9);
    scene()->addChild(detail, 4);
    frames().runFor(1.0);
    EXPECT_EQ(find<QZ_NodeAdventureDetail>(scene()), nullptr) << "closed at the end of \"find\"";
    EXPECT_NE(find<QZ_LayerRoleLevelUp>(scene()), nullptr);
}

TEST_F(AdventureTest, TheResultsFullHintAndItsNextStep) {
    // With a free count of 0 only five places are open, so seven encounters leave no room and the
    // full hint is due. 600 comes last in the list and is the one the collect popup must pick up.
    std::vector<testsupport::EncounterEntry> seven;
    for (uint16_t id = 501; id <= 506; ++id) seven.push_back({id, 5000});
    seven.push_back({600, 5000, 5000});
    testsupport::giveEncounters(seven);
    role()->setEnCounterFreeNum(0);
    role()->setLevel(10);
    // The hint is held back while a next encounter follows. Without one, the previous level
    // decides: 10 against 10 opens nothing, 9 against 10 opens the level-up. The level case has to
    // stay last, because its layer is left on the scene and a later "none" case would find it.
    struct Case {
        bool hasNext;
        bool full;
        int preLevel;
        const char* next;  // the class on the scene afterwards
    } cases[] = {{true, false, 10, "collect"}, {false, true, 10, "none"}, {false, true, 9, "level"}};
    for (const Case& c : cases) {
        QZ_LayerAdventureReward* popup = QZ_LayerAdventureReward::create();
        scene()->addChild(popup);
        popup->setHasNext(c.hasNext, true);
        popup->setIsUpdate(c.preLevel, 0, 0);
        EXPECT_EQ(member(popup, "m_pNodeFull")->isVisible(), c.full) << c.next;
        // Called directly to end the popup at once, without running its animation frame by frame.
        popup->animationOver();
        step();
        EXPECT_EQ(find<QZ_LayerAdventureReward>(scene()), nullptr) << c.next;
        std::string expected = c.next;
        if (expected == "collect") {
            auto* collect = find<QZ_LayerAdventureCollectReward>(scene());
            ASSERT_NE(collect, nullptr);
            EXPECT_EQ(collect->getChapterID(), 600);
            EXPECT_EQ(collect->getPreLevel(), 10);
            // Taken off the scene so that the next cases start without it.
            collect->removeFromParent();
        }
        if (expected == "none") {
            EXPECT_EQ(find<QZ_LayerRoleLevelUp>(scene()), nullptr);
        }
        if (expected == "level") {
            EXPECT_NE(find<QZ_LayerRoleLevelUp>(scene()), nullptr);
        }
    }
}

TEST_F(AdventureTest, TheCollectPopupCollectsItsOwnEncounterAndCommitsByItselfInAutoMode) {
    role()->setLevel(10);
    for (bool autoMode : {false, true}) {
        // The collect end of 600, 900, lies before the clock's 1000. 501 is there so that a reply
        // naming it would have something to remove by mistake.
        testsupport::giveEncounters({{600, 5000, 900}, {501, 5000}});
        engine::SettingsStore::getInstance()->setBoolForKey("autoGoDiscovery", autoMode);
        // Cleared before the popup is made, so the single 10514 counted below is the one the popup
        // sends by itself.
        wire().clearSent();
        auto* popup = QZ_LayerAdventureCollectReward::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(600));
        ASSERT_NE(popup, nullptr);
        popup->setPreLevel(9);
        scene()->addChild(popup, 4);
        ASSERT_EQ(wire().sentCount(10514), 1u);
        // The result byte after the id is left out. A reply that ends early must not remove the
        // encounter.
        wire().reply(10515).u16(600).push();
        step();
        EXPECT_NE(QZ_ExplorerManager::getInstance()->getExplorerDataByID(600), nullptr) << "a cut reply";
        // The request is repeated before each further reply, so every answer in this test has a
        // question of its own.
        popup->cs_explore_collect(600);
        wire().reply(10515).u16(501).u8(1).push();
        step();
        EXPECT_NE(QZ_ExplorerManager::getInstance()->getExplorerDataByID(501), nullptr) << "another id is ignored";
        EXPECT_NE(find<QZ_LayerAdventureCollectReward>(scene()), nullptr);
        popup->cs_explore_collect(600);
        wire().reply(10515).u16(600).u8(1).push();
        step();
        // The data goes as soon as the reply is accepted, while the popup stays until its
        // animation is over. From there auto mode closes it alone and manual mode needs the
        // button.
        EXPECT_EQ(QZ_ExplorerManager::getInstance()->getExplorerDataByID(600), nullptr);
        EXPECT_NE(find<QZ_LayerAdventureCollectReward>(scene()), nullptr) << "waits for the animation";
        frames().runFor(1.0);
        step();
        if (!autoMode) {
            EXPECT_NE(find<QZ_LayerAdventureCollectReward>(scene()), nullptr) << "waits for the player";
            EXPECT_EQ(find<QZ_LayerRoleLevelUp>(scene()), nullptr);
            ASSERT_TRUE(press(popup, "onCommitClicked"));
            step();
        }
        EXPECT_EQ(find<QZ_LayerAdventureCollectReward>(scene()), nullptr) << autoMode;
        auto* levelUp = find<QZ_LayerRoleLevelUp>(scene());
        ASSERT_NE(levelUp, nullptr) << autoMode;
        // Without this the second round would find the first round's level-up and pass even if it
        // opened none.
        levelUp->removeFromParent();
    }
}

TEST_F(AdventureTest, TheSummaryMergesRewardsByKindAndSortsThemByStar) {
    itemTemplete(21110, "I8", 8);
    itemTemplete(21120, "I2", 2);
    itemTemplete(21130, "J2", 2);
    // The last two values of a row are the reward and its number. 602 and 604 both give 21110, so
    // 3 and 5 merge into 8. 29999 has no item template here: its row is left out of the rewards,
    // yet 605 stays among the ids to collect. 501 is of kind 1 and is not collected at all.
    testsupport::writeAdventureTable({{601, 4, "a", 0, 0, 0, 1, 21120, 1}, {602, 4, "b", 0, 0, 0, 1, 21110, 3},
                                      {603, 4, "c", 0, 0, 0, 1, 21130, 1}, {604, 4, "d", 0, 0, 0, 1, 21110, 5},
                                      {605, 4, "e", 0, 0, 0, 1, 29999, 1}, {501, 1, "f"}});
    testsupport::giveEncounters({{601, 5000}, {602, 5000}, {501, 5000}, {603, 5000}, {604, 5000}, {605, 5000}});
    auto* popup = QZ_LayerAdventureRewardAll::create(0, 0, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCollectIDs(), (std::vector<uint16_t>{601, 602, 603, 604, 605}));
    std::string rows;
    for (p_adventure_reward_node* row : popup->getRows())
        rows += std::to_string(row->getRewardID()) + "x" + std::to_string(row->getRewardNum()) + " ";
    EXPECT_EQ(rows, "21110x8 21120x1 21130x1 ") << "merged, highest star first, equal stars in list order";
}

TEST_F(AdventureTest, TheSummarySlidesToItsEndBeforeItCommitsThenOpensTheLevelUp) {
    std::vector<testsupport::AdventureRow> table;
    std::vector<testsupport::EncounterEntry> entries;
    // Ten different rewards cannot merge, so the summary gets ten rows, more than fit into the
    // view, and has to slide.
    for (uint16_t i = 0; i < 10; ++i) {
        itemTemplete(static_cast<uint16_t>(21200 + i), "I", 1);
        table.push_back({static_cast<uint16_t>(610 + i), 4, "c", 0, 0, 0, 1, 21200 + i, 1});
        entries.push_back({static_cast<uint16_t>(610 + i), 5000});
    }
    testsupport::writeAdventureTable(table);
    testsupport::giveEncounters(entries);
    role()->setLevel(10);
    engine::SettingsStore::getInstance()->setBoolForKey("autoGoDiscovery", true);
    // The first argument is the level before, 9 against the role's 10, which leads to the level-up
    // at the end.
    auto* popup = QZ_LayerAdventureRewardAll::create(9, 0, 0);
    scene()->addChild(popup, 4);
    engine::ScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getViewSize().width, 300.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 350.0f);
    wire().clearSent();
    popup->onCommitClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(10534), 0u) << "still sliding";
    // The content moves from 350 to -250, that is 600 in 40 frames or 15 a frame on average.
    // Stopping at 39 and then taking one more step pins the end to the fortieth frame.
    frames().step(39);
    EXPECT_FALSE(popup->isScrollFinished());
    frames().step(1);
    EXPECT_TRUE(popup->isScrollFinished());
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -250.0f);
    EXPECT_FALSE(member(popup, "m_pMenu")->isVisible());
    ASSERT_TRUE(press(popup, "onCommitClicked"));
    ASSERT_EQ(wire().sentCount(10534), 1u);
    // The reply is a count followed by that many ids. All ten encounters have to be gone
    // afterwards, not just the first.
    auto reply = wire().reply(10535).u16(10);
    for (uint16_t i = 0; i < 10; ++i) reply.u16(static_cast<uint16_t>(610 + i));
    reply.push();
    step();
    EXPECT_EQ(QZ_ExplorerManager::getInstance()->getExplorerArray()->count(), 0u);
    EXPECT_EQ(find<QZ_LayerAdventureRewardAll>(scene()), nullptr);
    EXPECT_NE(find<QZ_LayerRoleLevelUp>(scene()), nullptr);
    // The default passed here is true, so false can only come from a stored value: the commit has
    // switched auto mode off.
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("autoGoDiscovery", true));
}

TEST_F(AdventureTest, TheBuyBackHelpIsItsTablesFirstDesElement) {
    // The leading x element shows that other elements are skipped, and the second des that reading
    // stops at the first match.
    writeTable("xml/explore_help_content.xml", "<root><x>no</x><des>Rules</des><des>Later</des></root>");
    std::string text;
    QZ_LayerExploreHelp::create()->loadDetail(text);
    EXPECT_EQ(text, "Rules");
}

TEST_F(AdventureTest, TheRecoveryCountDownAndTheUseCounter) {
    role()->setDiscoveryTimes(2);
    role()->setDiscoveryTimesMax(10);
    // 1125 less the clock's 1000 leaves 125 seconds, which is 2 minutes and 5 seconds. The label
    // shows "2:5" because the seconds are not padded with a zero.
    role()->setNextDscvTime(1125);
    EXPECT_EQ(QZ_LayerAdventure::recoveryLeft(), (std::pair<int, int>{2, 5}));
    QZ_LayerAdventure* map = open(0);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(map, "m_pSearchRecover"))->getString(), "2:5");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(map, "m_pSearchCount"))->getString(), "2/10");
    // At the maximum nothing is left to recover, so the time left is zero although the next
    // recovery time still lies ahead.
    role()->setDiscoveryTimes(10);
    EXPECT_EQ(QZ_LayerAdventure::recoveryLeft(), (std::pair<int, int>{0, 0}));
}

TEST_F(AdventureTest, TheAutoSwitchNeedsTheVipLevelAndStartsOff) {
    // Stored as on beforehand, so the check after opening proves that the map itself turns it off.
    engine::SettingsStore::getInstance()->setBoolForKey("autoGoDiscovery", true);
    // The frame sets the VIP level the switch needs, 5 here. Level 4 is therefore refused with a
    // confirmation and level 5 is accepted.
    testsupport::deliver(QZ_ExplorerManager::getInstance(), testsupport::WireFrame(10519).u8(5));
    QZ_LayerAdventure* map = open(0);
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("autoGoDiscovery", true));
    role()->setVipLevel(4);
    clearPrompts();
    ASSERT_TRUE(press(map, "onAotuResearchClick"));
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(|60000009|60000010|60000011)");
    role()->setVipLevel(5);
    // Removes the confirmation opened by the refused touch before the button is touched again.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ASSERT_TRUE(press(map, "onAotuResearchClick"));
    // Here the default is false, so true has to have been stored by the touch.
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("autoGoDiscovery", false));
}

TEST_F(AdventureTest, ExploreButtonSendsOnceOrAutoAndOpensTheResultWithTheSnapshot) {
    testsupport::writeMissionTable({{1, 2, 10}});
    // The task starts with no progress, so taskProgress() counts just the explorations made in
    // this test.
    testsupport::giveTasks({{1, 0}});
    role()->setDiscoveryTimes(3);
    role()->setLevel(7);
    QZ_LayerAdventure* map = open(3);
    // The explore button is not a member of the map but a child of its find holder, known by tag
    // 109.
    auto* button = dynamic_cast<QZ_NodeQuickSearch*>(map->getFindHolder()->getChildByTag(109));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->getFindNode()->isVisible());
    EXPECT_FALSE(button->getBuyNode()->isVisible());

    button->onActivityClicked(nullptr);
    ASSERT_EQ(wire().sentCount(10501), 1u);
    // One new encounter, 501, open until 5000. Of the values after it, 30 is shown as role
    // experience, 10 as coins and the closing 5 as the bonus in "30(+5)". The encounter is why the
    // result has a next step, the detail popup.
    wire().reply(10502).u8(1).u16(1).u16(501).u32(5000).u32(0).u8(0).u32(30).u32(20).u32(10).u8(2).u32(5).push();
    step();
    auto* result = find<QZ_LayerAdventureReward>(scene());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(result, "m_pRoleExp"))->getString(), "30(+5)");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(result, "m_pCoin"))->getString(), "10");
    EXPECT_TRUE(result->getHasNext());
    EXPECT_EQ(taskProgress(), 1);
    frames().runFor(1.5);  // the result ends: the new encounter's detail
    EXPECT_EQ(find<QZ_LayerAdventureReward>(scene()), nullptr);
    EXPECT_NE(find<QZ_NodeAdventureDetail>(scene()), nullptr);

    // Set only now, because opening the map turns the switch off. The same button then sends 10532
    // in place of 10501.
    engine::SettingsStore::getInstance()->setBoolForKey("autoGoDiscovery", true);
    button->onActivityClicked(nullptr);
    ASSERT_EQ(wire().sentCount(10532), 1u);
    // The encounter count is 0, so this result has no next step.
    wire().reply(10533).u8(1).u16(0).u32(1).u32(2).u32(3).u8(1).u32(0).push();
    step();
    result = find<QZ_LayerAdventureReward>(scene());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->getHasNext());
    EXPECT_FALSE(member(result, "m_pNodeFull")->isVisible()) << "never for an auto explore";
    // Progress stood at 1 after the single exploration. The auto one adds the three uses given to
    // the role, making 4.
    EXPECT_EQ(taskProgress(), 4) << "the three uses spent";
}

TEST_F(AdventureTest, WithoutUsesTheButtonOffersRechargeUpToVipNineteen) {
    role()->setDiscoveryTimes(0);
    QZ_LayerAdventure* map = open(3);
    auto* button = dynamic_cast<QZ_NodeQuickSearch*>(map->getFindHolder()->getChildByTag(109));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->getBuyNode()->isVisible());
    // 19 and 20 lie on either side of the limit: up to 19 the button offers a recharge, from 20 it
    // shows only a short notice.
    struct Case {
        uint8_t vip;
        const char* prompt;
    } cases[] = {{19, "removeALLMessage\nconfirm(30000598|30000597|30000600|30000601)"}, {20, "toast(30000599)"}};
    for (const Case& c : cases) {
        role()->setVipLevel(c.vip);
        clearPrompts();
        button->onActivityClicked(nullptr);
        EXPECT_EQ(prompts(), c.prompt) << int(c.vip);
    }
    // Neither touch may send an exploration, as there is no use left to spend.
    EXPECT_EQ(wire().sentCount(10501), 0u);
}

}  // namespace
}  // namespace campaigntest
