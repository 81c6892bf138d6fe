// The challenge-god main screen and its board: cells by position, the counters of 12702 and the
// toast when no challenge is left.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/Campaign/QZ_LayerGodList.h"
#include "Game/Campaign/QZ_NodeGodUint.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

namespace campaigntest {
namespace {

// Checks the challenge-god board and main screen against small tables written for each test.
// Set-up drops the data manager and writes the dungeon table; a test then writes its board,
// creates the screen and, where counters matter, sends them. Those counters live in the role
// singleton as well as in the 12702 message, so the helper fills both in that order. The board
// must be written before a screen is created, because the screen builds its cells from it.
class GodBoardTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Dropped here as well as in tear-down, so that an instance left with other tables can't
        // serve this test.
        QZ_GodDataManager::destroyInstance();
        gerTemplete(1001, "Guan");
        // Dungeon 2 names general 999, for which no template is made, so its cell can't be built.
        writeTable("xml/chapter/chapter_10000.xml",
                   "<root><Dungeon ID=\"1\" Name=\"god one\" dungeon_icon=\"1001\"/>"
                   "<Dungeon ID=\"2\" Name=\"no boss\" dungeon_icon=\"999\"/></root>");
    }
    void TearDown() override {
        QZ_GodDataManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // An empty string still gives a valid table with no entries, which opens the mode; a table
    // that doesn't parse keeps it shut.
    void board(const std::string& entries) { writeTable("xml/subsystem/god_list.xml", "<root>" + entries + "</root>"); }
    // Gives null for a missing cell, an empty cell and a first child of another type alike, so
    // null reads as "no god here".
    static QZ_NodeGodUint* unit(QZ_LayerGodList* b, int slot) {
        engine::Node* cell = b->getCell(slot);
        return cell && cell->getChildrenCount() ? dynamic_cast<QZ_NodeGodUint*>(cell->getChildren()->objectAtIndex(0))
                                                : nullptr;
    }
    // The role stores 12702 before the screens hear it.
    void counters(uint16_t free, uint16_t paid, uint8_t price) {
        QZ_RoleData* r = QZ_RoleData::getInstance();
        r->setChallengeFreeTimes(free);
        r->setChallengePayTimes(paid);
        // The sum of two uint16_t values is an int, hence the cast back; 3 free and 5 paid give 8.
        r->setChallengeGodTimes(static_cast<uint16_t>(free + paid));
        r->setChallengeEachPayPrice(price);
        wire().reply(12702).u16(free).u16(paid).u8(1).u8(price).push();
        dispatch();
    }
    // A missing label gives "?", which matches no expected text, so the comparison fails without a
    // null pointer being followed.
    std::string text(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "?";
    }
};

// The slot is (units - 1) * 4 + tens: 11 gives 1, 23 gives 2 * 4 + 2 = 10, and 44 gives 16. 15
// would give 17, past the 16 cells. 12 and 13 are good positions whose boss or dungeon is unknown.
TEST_F(GodBoardTest, CellsGoByRowAndColumn_UnknownDungeonsAndBossesAndBadPositionsAreDropped) {
    board("<Godger pos=\"11\" DungeonID=\"1\"/><Godger pos=\"23\" DungeonID=\"1\"/><Godger pos=\"44\" DungeonID=\"1\"/>"
          "<Godger pos=\"15\" DungeonID=\"1\"/><Godger pos=\"12\" DungeonID=\"2\"/><Godger pos=\"13\" DungeonID=\"7\"/>");
    QZ_LayerGodList* b = QZ_LayerGodList::create();
    ASSERT_NE(b, nullptr);
    for (int slot : {1, 10, 16}) {
        ASSERT_NE(unit(b, slot), nullptr) << slot;
        EXPECT_EQ(text(unit(b, slot), "m_pGodName"), "god one");
    }
    EXPECT_EQ(unit(b, 10)->getGerPos(), 23);
    // The other thirteen cells stay empty, so no dropped entry has landed in a wrong place.
    for (int slot = 1; slot <= 16; ++slot)
        if (slot != 1 && slot != 10 && slot != 16) {
            EXPECT_EQ(unit(b, slot), nullptr) << slot;
        }
    EXPECT_TRUE(m_log.contains("Invalide index"));
    EXPECT_TRUE(m_log.contains("GetGerTemplate:999 failed"));
    EXPECT_TRUE(m_log.contains("Init DungeonID:7 failed"));
    EXPECT_FALSE(b->replaceUnitNode(QZ_NodeGodUint::create(11, 1), 50));
}

TEST_F(GodBoardTest, WithoutTheBoardTableTheModeDoesNotOpen) {
    writeTable("xml/subsystem/god_list.xml", "not xml");
    EXPECT_EQ(QZ_ChallengeGodMain::create(), nullptr);
}

TEST_F(GodBoardTest, OpeningAsksTheCountersAndShowsTheTopOfTheBoard) {
    board("<Godger pos=\"11\" DungeonID=\"1\"/>");
    QZ_ChallengeGodMain* main = QZ_ChallengeGodMain::create();
    ASSERT_NE(main, nullptr);
    scene()->addChild(main);
    EXPECT_EQ(wire().sentCount(12701), 1u);
    engine::ScrollView* view = main->getScrollView();
    // The container is placed by its bottom edge, so its top shows at view height minus content
    // height. A view of 400 over content of 1000, for instance, gives -600.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - view->getContainer()->getContentSize().height);
}

// The total is the free count while it is above zero and the paid count otherwise, never their
// sum; desc is the text id that goes with that choice.
struct CounterCase {
    uint16_t free, paid;
    const char* total;
    const char* desc;
};

class GodCounterTest : public GodBoardTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(GodCounterTest, FreeChallengesShowWhileLeft_ElseThePaidOnes) {
    const CounterCase& c = GetParam();
    board("");
    QZ_ChallengeGodMain* main = QZ_ChallengeGodMain::create();
    ASSERT_NE(main, nullptr);
    scene()->addChild(main);
    counters(c.free, c.paid, 20);
    EXPECT_EQ(text(main, "m_pTotalTimes"), c.total);
    EXPECT_EQ(text(main, "times_desc"), c.desc);
    EXPECT_EQ(text(main, "m_pPayTimes"), "20");
}

// 3 free and 5 paid show 3, not 8. With no free ones left the 5 shows, and with none of either the
// paid text stays, with 0.
INSTANTIATE_TEST_SUITE_P(Counters, GodCounterTest,
                         ::testing::Values(CounterCase{3, 5, "3", "10000779"}, CounterCase{0, 5, "5", "10000780"},
                                           CounterCase{0, 0, "0", "10000780"}));

TEST_F(GodBoardTest, NoChallengeLeftToastsInsteadOfOpening) {
    board("<Godger pos=\"11\" DungeonID=\"1\"/>");
    QZ_ChallengeGodMain* main = QZ_ChallengeGodMain::create();
    ASSERT_NE(main, nullptr);
    scene()->addChild(main);
    // With both counters at zero the click must be answered by the toast alone, with no popup set
    // as sub layer.
    counters(0, 0, 20);
    clearPrompts();
    ASSERT_TRUE(press(main, "OnChallengeClick"));
    EXPECT_EQ(prompts(), "toast(10000773)");
    EXPECT_EQ(main->getSubLayer(), nullptr);
}

}  // namespace
}  // namespace campaigntest
