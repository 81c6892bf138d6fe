// The mining map: the markers on the six places, the countdowns and the one request a finished
// countdown sends, the refresh lock kept by the manager, the quiet flag and the markers' touches.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_LayerMineAttack.h"
#include "Game/Dungeon/QZ_LayerMineHelp.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMine.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "support/Prompts.h"

namespace dungeontest {
namespace {

// Fixture for the map tests. Game state comes in only as wire replies or manager setters, and
// results are read back from the map's named child nodes, so renaming such a member breaks these
// tests at run time, not at compile time.
class MiningMapTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadTexts("80000019=80000019\n80000054=80000054\n");
        writeTable("xml/mine_data/mine.xml", "<root><mine id=\"1\" star=\"1\"/><mine id=\"2\" star=\"2\"/></root>");
        // The uid decides which listed mine counts as the player's own; explore() rows with owner
        // 77 match it.
        role()->setUID(77);
        // Called for its side effect: the manager exists before a test delivers a reply or opens a
        // map.
        QZ_MiningDataManager::getInstance();
        m_host = QZ_LayerWindow::create();
        scene()->addChild(m_host);
    }
    QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
    // 13704 with these owners, type 1 each, attacks 3 of limit 4.
    void explore(const std::vector<uint32_t>& owners) {
        // The count goes first as 16 bits, then one row of eleven fields per owner. The reader has
        // no field names to go by, so the order and width of each field must stay as they are.
        testsupport::WireFrame f = wire().reply(13704);
        f.u16(static_cast<uint16_t>(owners.size()));
        for (uint32_t o : owners)
            f.u32(o).str("o" + std::to_string(o)).str("").u32(1).u32(1).u32(1).u8(4).u8(1).u32(5).u32(100).u32(0);
        deliver(f);
    }
    QZ_LayerMining* open(bool quiet = false) {
        QZ_LayerMining* map = QZ_LayerMining::create();
        EXPECT_NE(map, nullptr);
        // Set between create and pushLayer, so the flag already holds when the map enters the
        // window.
        if (quiet) map->setQuiet(true);
        m_host->pushLayer(map, false);
        step();
        return map;
    }
    // Returns null for a missing place, and also when the child under the marker tag is absent or
    // of another type. Places count from 0 to 5.
    static QZ_NodeMine* marker(QZ_LayerMining* map, int place) {
        engine::Node* p = map->getPlace(place);
        return p ? dynamic_cast<QZ_NodeMine*>(p->getChildByTag(QZ_LayerMining::kMarkerTag)) : nullptr;
    }
    QZ_LayerWindow* m_host = nullptr;
};

TEST_F(MiningMapTest, WithoutMinesSixEmptyMarkersRead0Of0) {
    QZ_LayerMining* map = open();
    for (int i = 0; i < 6; ++i) {
        QZ_NodeMine* m = marker(map, i);
        ASSERT_NE(m, nullptr) << i;
        // No 13704 reply was delivered, so the places hold markers without a mine. -1 is the type
        // that tells such a marker from a listed one.
        EXPECT_EQ(m->getMineTypeID(), -1);
        EXPECT_EQ(textOf(member(m, "m_pLabelAttackNum")), "0/0");
    }
    // An empty place tells and sends nothing.
    wire().clearSent();
    EXPECT_TRUE(press(marker(map, 2), "onMineBtnClicked"));
    EXPECT_TRUE(testsupport::promptedLine("toast(80000054)"));
    EXPECT_TRUE(wire().sent().empty());
}

// The role's 77 sits third in the reply but takes place 0; the rest keep their order around it.
// Eight owners for six places leave 16 and 17 without a marker.
TEST_F(MiningMapTest, TheOwnMineGoesFirstThenFiveOthersInOrder) {
    explore({11, 12, 77, 13, 14, 15, 16, 17});
    QZ_LayerMining* map = open();
    const int owners[] = {77, 11, 12, 13, 14, 15};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(marker(map, i)->getOwnerID(), owners[i]) << i;
    // The row carries no 3, only the bytes 4 and 1, so the first number is worked out (4 - 1 = 3)
    // and not copied.
    EXPECT_EQ(textOf(member(marker(map, 1), "m_pLabelAttackNum")), "3/4");
    EXPECT_EQ(textOf(member(marker(map, 1), "m_pLabelName")), "o11");
    // A listed marker opens the attack popup on the map and asks for the details.
    wire().clearSent();
    EXPECT_TRUE(press(marker(map, 1), "onMineBtnClicked"));
    step();
    ASSERT_EQ(wire().sentCount(13738), 1u);
    // The request names the mine by its owner's uid, not by the place that was pressed.
    EXPECT_EQ(wire().lastSent(13738)->fields().u32(), 11u);
    QZ_LayerMineAttack* popup = find<QZ_LayerMineAttack>(scene());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getOwnerID(), 11);
}

// Hours appear only from 3600 seconds on and without a leading zero, while minutes and seconds
// keep two digits: 3599 is 59 * 60 + 59. A time already past reads as zero, not as a negative.
TEST_F(MiningMapTest, CountdownTexts) {
    EXPECT_EQ(QZ_LayerMining::countdownText(3600), "1:00:00");
    EXPECT_EQ(QZ_LayerMining::countdownText(3599), "59:59");
    EXPECT_EQ(QZ_LayerMining::countdownText(-5), "00:00");
}

TEST_F(MiningMapTest, AFinishedCountdownAsksOnceOnItsTick_TheDirectCallNever) {
    // Finish times are absolute server seconds. The clock stands at 1000 here, so 1002 leaves the
    // two seconds the label shows.
    mining()->setDigFinishTime(1002);
    QZ_LayerMining* map = open();
    wire().clearSent();
    map->digTimeTick(-1);
    EXPECT_EQ(textOf(member(map, "m_pMineDigTime")), "00:02");
    // The countdown is now over, yet calling the tick by hand only refreshes the text. The request
    // has to come from the scheduled tick that runFor() drives.
    serverTime(1002);
    map->digTimeTick(-1);
    EXPECT_EQ(wire().sentCount(13701), 0u);
    runFor(3.5f);
    // Several seconds pass after the end, so a count of exactly one also shows that later ticks do
    // not ask again.
    EXPECT_EQ(wire().sentCount(13701), 1u);
    EXPECT_EQ(textOf(member(map, "m_pMineDigTime")), "00:00");
}

TEST_F(MiningMapTest, TheRefreshLockOutlivesTheMap_ExploreToastsUnlessQuiet) {
    QZ_LayerMining* map = open();
    auto* refresh = dynamic_cast<engine::ControlButton*>(member(map, "m_pMineRefreshBtn"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_TRUE(press(map, "onMineRefreshBtnClick"));
    EXPECT_EQ(wire().sentCount(13703), 1u);
    EXPECT_FALSE(refresh->isEnabled());
    // The lock is kept as an end time in the manager, 1000 + 30, and not in the button, so a map
    // opened later can read it.
    EXPECT_EQ(mining()->getExplodeFinishTime(), 1030);
    clearPrompts();
    // The refresh answer arrives while the lock still runs: it toasts but does not free the
    // button.
    explore({11});
    EXPECT_TRUE(testsupport::promptedLine("toast(80000019)"));
    map->popLayer(false);
    step();
    // A new map object, whose button starts disabled because of the manager's time alone.
    QZ_LayerMining* again = open(true);
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member(again, "m_pMineRefreshBtn"))->isEnabled());
    clearPrompts();
    explore({11});
    EXPECT_FALSE(testsupport::promptedLine("toast(80000019)"));
    // One second past 1030. The button changes only when the map looks at the clock again, hence
    // the frames that follow.
    serverTime(1031);
    runFor(1.5f);
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(member(again, "m_pMineRefreshBtn"))->isEnabled());
}

TEST_F(MiningMapTest, CountersAndTheUnreadBadge) {
    // Both counters are set before the map opens, as the labels are checked with no update in
    // between.
    mining()->setAttackTimes(4);
    mining()->setDigTimes(2);
    QZ_LayerMining* map = open();
    EXPECT_EQ(textOf(member(map, "m_pLabelRemainAttackNum")), "4");
    EXPECT_EQ(textOf(member(map, "m_pLabelRemainDigNum")), "2");
    EXPECT_FALSE(member(map, "m_pNodeNewHistNum")->isVisible());
    // The badge follows a reply that arrives while the map is already open; no reopening is
    // needed.
    deliver(wire().reply(13741).u32(3));
    step();
    EXPECT_TRUE(member(map, "m_pNodeNewHistNum")->isVisible());
    EXPECT_EQ(textOf(member(map, "m_pLabelHistNumber")), "3");
}

TEST_F(MiningMapTest, TheHelpReadsItsTextFromTheRootOfItsTable_NoneWithoutTheFile) {
    QZ_LayerMining* map = open();
    // The help table is not written yet, so this also shows that the button works without it.
    EXPECT_TRUE(press(map, "onHelpClick"));
    step();
    std::string text = "kept";
    QZ_LayerMineHelp* help = QZ_LayerMineHelp::create();
    ASSERT_NE(help, nullptr);
    help->loadDetail(text);
    // Without the table the caller's string is left as it was, not cleared, so a caller must set
    // its own default first.
    EXPECT_EQ(text, "kept");
    writeTable("xml/mine_data/mine_help_content.xml", "<root des=\"dig {prop ff00ff00-14}here\"/>");
    help->loadDetail(text);
    // The markup in braces comes through raw; loadDetail() does not interpret it.
    EXPECT_EQ(text, "dig {prop ff00ff00-14}here");
}

}  // namespace
}  // namespace dungeontest
