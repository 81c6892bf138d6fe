// The price list on its shipped layouts: one row per bid in the detail's order, ranks from 1, and
// an empty list with its title.
#include <gtest/gtest.h>

#include "CityBattleFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"
#include "Game/CityWar/QZ_NodeCityBattlePrice.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace citytest {
namespace {

// Creates the price list straight from bids built in memory and checks it by asking for its cells,
// then reading the labels of the row node inside each one. The base fixture supplies the texts,
// the scene and the frame steps. The last test puts a window in the scene and lets the list take
// its place, to follow the way there and back.
class PriceListTest : public CityBattleTest {
protected:
    // A bid's values come from its price and place: bids({100, 300, 200}) makes G100, G300 and
    // G200 with levels 1, 2 and 3, so a row filled from the wrong bid shows in several labels.
    static engine::Array* bids(std::initializer_list<uint32_t> prices) {
        engine::Array* a = engine::Array::create();
        uint8_t level = 1;
        for (uint32_t p : prices) {
            CB_AuctionInfo* b = CB_AuctionInfo::create();
            b->setAuctionPrice(p);
            b->setGuildLevel(level++);
            b->setServerID(7);
            b->setName("G" + std::to_string(p));
            b->setGuildName("U" + std::to_string(p));
            a->addObject(b);
        }
        return a;
    }
    // Null means no cell, a cell without children, or a first child of another type; the row node
    // must therefore stay the cell's first child.
    static QZ_NodeCityBattlePrice* rowAt(QZ_LayerCityBattlePriceList* list, unsigned idx) {
        TableViewCell* cell = list->tableCellAtIndex(list->getTable(), idx);
        if (!cell || cell->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<QZ_NodeCityBattlePrice*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)));
    }
};

TEST_F(PriceListTest, RowsKeepTheDetailsOrderWithRanksFromOne) {
    // The second text takes the server id and the name, so server 7 and G100 give "S7.G100".
    loadTexts("30000783=Bids\n30000853=S%d.%s\n");
    auto* list = QZ_LayerCityBattlePriceList::create(bids({100, 300, 200}));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 3u);
    EXPECT_EQ(list->getTitleLabel()->getString(), "Bids");
    QZ_NodeCityBattlePrice* first = rowAt(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRankLabel()->getString(), "1");
    EXPECT_EQ(first->getPriceLabel()->getString(), "100") << "not sorted by price";
    EXPECT_EQ(first->getLevelLabel()->getString(), "Lv.1");
    EXPECT_EQ(first->getNameLabel()->getString(), "S7.G100");
    EXPECT_EQ(first->getUnionNameLabel()->getString(), "U100");
    // The third row tells the given order from both sortings: ascending would put 300 here and
    // descending 100.
    QZ_NodeCityBattlePrice* third = rowAt(list, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getRankLabel()->getString(), "3");
    EXPECT_EQ(third->getPriceLabel()->getString(), "200");
    EXPECT_EQ(rowAt(list, 3), nullptr);
}

TEST_F(PriceListTest, AnEmptyListShowsAnEmptyTableWithItsTitle) {
    loadTexts("30000783=Bids\n");
    auto* list = QZ_LayerCityBattlePriceList::create(engine::Array::create());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 0u);
    EXPECT_EQ(list->getTitleLabel()->getString(), "Bids");
}

TEST_F(PriceListTest, CloseShowsTheOpenerAgain) {
    QZ_LayerWindow* opener = QZ_LayerWindow::create();
    scene()->addChild(opener);
    auto* list = QZ_LayerCityBattlePriceList::create(bids({5}));
    opener->pushLayerWithParentHiden(list);
    EXPECT_EQ(list->getParent(), scene()) << "the list takes the opener's place";
    EXPECT_EQ(opener->getParent(), nullptr);
    list->onCloseClick(nullptr);
    // The opener's return is checked only after a step, while the swap above has to hold at once.
    step();
    EXPECT_EQ(opener->getParent(), scene()) << "closing puts the opener back";
}

}  // namespace
}  // namespace citytest
