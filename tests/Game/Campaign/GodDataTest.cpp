// The challenge-god tables: the god dungeons and the board's positions.
#include <gtest/gtest.h>

#include <vector>

#include "CampaignFixture.h"
#include "Game/Campaign/QZ_GodData.h"
#include "Game/Campaign/QZ_GodDataManager.h"

namespace campaigntest {
namespace {

// Checks how the god dungeons and the board positions are read from XML. Each test writes its
// table first and then reads it, through the manager singleton for dungeons and through a static
// reader for the board. Tear-down destroys the manager so that its rows don't reach the next test.
class GodDataTest : public CampaignTest {
protected:
    void TearDown() override {
        QZ_GodDataManager::destroyInstance();
        CampaignTest::TearDown();
    }
};

// Attributes are found by name in whatever order they stand. The repeated ID 7 stays in the array,
// which makes the count 3, but the lookup finds its first row. The Other element is skipped.
TEST_F(GodDataTest, RowsReadByNameAndTheFirstOfAnIdWins) {
    writeTable("xml/chapter/chapter_10000.xml",
               "<root><Dungeon ID=\"7\" Name=\"guan\" dropitem1=\"30001\" dropitem2=\"30002\" boss_postion=\"000100\" "
               "dungeon_icon=\"1001\"/><Other ID=\"8\"/><Dungeon Name=\"second\" ID=\"7\"/><Dungeon ID=\"9\"/></root>");
    QZ_GodDataManager* gods = QZ_GodDataManager::getInstance();
    ASSERT_EQ(gods->getGodDataArray()->count(), 3u);
    QZ_GodData* d = gods->getGodDataByDungeonID(7);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getName(), "guan");
    EXPECT_EQ(d->getDropItem2(), 30002);
    EXPECT_EQ(d->getDungeonIcon(), 1001);
    EXPECT_EQ(d->getBossPostion(), "000100");
    EXPECT_EQ(gods->getGodDataByDungeonID(9)->getName(), "");
    EXPECT_EQ(gods->getGodDataByDungeonID(8), nullptr);
}

// 15, 50 and 60 are refused, leaving four of seven entries. A refused row still hands on its
// values: the row with pos 44 takes dungeon 5 from the row at 60.
TEST_F(GodDataTest, BoardSlotsGoByColumnThenRow_PositionsOffTheBoardAreRefused) {
    writeTable("xml/subsystem/god_list.xml",
               "<root><Godger pos=\"11\" DungeonID=\"1\"/><Godger pos=\"23\" DungeonID=\"2\"/><Godger pos=\"15\" DungeonID=\"3\"/>"
               "<Godger pos=\"50\" DungeonID=\"4\"/><Godger pos=\"60\" DungeonID=\"5\"/><Godger pos=\"44\"/><Godger DungeonID=\"6\"/></root>");
    std::vector<QZ_GodDataManager::BoardEntry> board;
    ASSERT_TRUE(QZ_GodDataManager::readBoard("xml/subsystem/god_list.xml", board));
    ASSERT_EQ(board.size(), 4u);
    EXPECT_EQ(board[0].slot(), 1);
    EXPECT_EQ(board[1].slot(), 10);
    EXPECT_EQ(board[2].slot(), 16);
    EXPECT_EQ(board[2].dungeonID, 5);  // no DungeonID: the previous value
    EXPECT_EQ(board[3].pos, 44);       // no pos: the previous value
    EXPECT_EQ(board[3].dungeonID, 6);
    EXPECT_FALSE(QZ_GodDataManager::readBoard("xml/subsystem/none.xml", board));
}

}  // namespace
}  // namespace campaigntest
