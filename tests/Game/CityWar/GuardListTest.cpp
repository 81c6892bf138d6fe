// The guard list on its shipped layouts: one row per guard with name and power, no head without a
// title row, and an empty list.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Common/TableViewCell.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"
#include "Game/CityWar/QZ_NodeCityBattleGuard.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace citytest {
namespace {

// Builds the guard list from fighters made in the test and asks the screen directly for its cell
// count and cells, as a table view would. No window or scene is needed, because nothing here
// depends on touches or pushed layers.
class GuardListTest : public CityBattleTest {};

TEST_F(GuardListTest, RowsShowNameAndPowerAndNoHeadWithoutATitleRow) {
    loadTexts("30000782=Guards\n");
    engine::Array* list = engine::Array::create();
    // The power also goes into the name, so the row at index 1 must read "G800" and "800", which
    // ties both labels to the same guard.
    for (uint32_t power : {900u, 800u}) {
        CB_FighterInfo* g = CB_FighterInfo::create();
        g->setName("G" + std::to_string(power));
        g->setFightPower(power);
        g->setTitle(99);  // no such title row
        list->addObject(g);
    }
    auto* screen = QZ_LayerCityBattleGuardlist::create(list);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTitleLabel()->getString(), "Guards");
    ASSERT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 2u);
    TableViewCell* cell = screen->tableCellAtIndex(screen->getTable(), 1);
    // Each cell must hold just its row, since the next line takes the first child for the guard
    // node.
    ASSERT_EQ(cell->getChildrenCount(), 1u);
    auto* row = dynamic_cast<QZ_NodeCityBattleGuard*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNameLabel()->getString(), "G800");
    EXPECT_EQ(row->getPowerLabel()->getString(), "800");
    // Title 99 finds no row, so the head node stays without children while name and power are
    // still filled in.
    EXPECT_EQ(row->getHead()->getChildrenCount(), 0u);
}

TEST_F(GuardListTest, AnEmptyListShowsAnEmptyTable) {
    // The list is empty but not null: the screen must still be created, with a table of zero
    // cells.
    auto* screen = QZ_LayerCityBattleGuardlist::create(engine::Array::create());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 0u);
}

}  // namespace
}  // namespace citytest
