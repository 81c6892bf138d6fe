// The ladder screen and its rows: the tutorial row, the layouts by rank, the scroll to the first
// row the player may challenge, the marks and the buttons.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerPVPRanking.h"
#include "Game/Arena/QZ_NodePVPInfo.h"

namespace arenatest {
namespace {

class LadderScreenTest : public ArenaTest {
protected:
    QZ_DataPVPManager* ladder() { return QZ_DataPVPManager::getInstance(); }
};

TEST_F(LadderScreenTest, TheOwnRowShowsNeitherButton) {
    pushLadderList(16, {{500, 15}, {kOwnID, 16}});
    QZ_NodePVPInfo* row = QZ_NodePVPInfo::create(ladder()->getEntry(1), false);
    scene()->addChild(row);
    step();
    EXPECT_FALSE(member(row, "nodeBattle")->isVisible());
    EXPECT_FALSE(member(row, "nodeCheck")->isVisible());
}

}  // namespace
}  // namespace arenatest
