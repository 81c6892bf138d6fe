// The item shop panel of the adventure map: a vertical table, one cell per goods entry.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Campaign/QZ_NodeShopSlots.h"

// Layout "gui_shop_itemlist", cells "obj_item_shopunit_2"; its kind's shop is the explorer
// manager's item shop. It binds no slot: the shared panel counts down, refreshes, buys and
// answers the shop replies, the table shows every entry of the record (one without goods shows
// nothing). The table is built before the counts test and the panel is drawn once more after it.
class QZ_NodeItemShop : public QZ_NodeShopSlots, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kCellTag = 1;  // the cell node in its table cell

    static QZ_NodeItemShop* create(QZ_ExplorerShop* shop);
    ~QZ_NodeItemShop() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onResetWnd() override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    TableView* getTableView() const { return m_table; }

private:
    QZ_NodeItemShop() = default;
    void fillSlot(int slot, int rewardValue) override {
        (void)slot;
        (void)rewardValue;
    }
    void onLayoutRead() override;
    void onBought() override;

    engine::Node* m_panel = nullptr;
    TableView* m_table = nullptr;  // a child of "panel"
    engine::Size m_cellSize;
};
