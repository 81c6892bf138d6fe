// A shop's goods as a vertical list of goods cells.
#pragma once

#include <cstdint>
#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_ShopInfo;
class TableView;

// Layout "ccbfiles/gui_main_shop_2.ccbi" unless a derived list names another; the table fills the
// "panel" member. The base lists every goods of the shop in catalogue order and makes a new cell
// for each index; the derived lists filter, reuse dequeued cells and rebuild on a successful
// purchase reply. Every refresh looks the shop up again and goes back to the list's top.
class QZ_ShopBase : public QZ_LayerWindow,
                    public engine::SelectorResolver,
                    public TableViewDataSource,
                    public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_shop_2.ccbi";

    static QZ_ShopBase* create(uint16_t shopID);
    QZ_ShopBase();
    ~QZ_ShopBase() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;

    uint16_t getShopID() const { return m_shopID; }
    void setShopID(uint16_t id) { m_shopID = id; }
    QZ_ShopInfo* getShopInfo() const { return m_shop; }
    TableView* getTable() const { return m_table; }
    // The goods the list shows (QZ_ShopGoodsItem), in order.
    virtual engine::Array* getListedGoods() const;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onBackClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

protected:
    void setLayoutFile(const char* file) { m_layoutFile = file; }
    // Runs the base refresh without reloading the table (the derived lists reload once filtered).
    void refreshShop(bool reload);
    // Listens for 10705: a result of 1 refreshes the list.
    void listenForPurchases();
    bool m_reuseCells = false;

private:
    uint16_t m_shopID = 0;
    QZ_ShopInfo* m_shop = nullptr;  // the manager's, looked up on every refresh
    engine::Size m_cellSize;
    std::string m_layoutFile;
    engine::Node* m_pPanel = nullptr;
    TableView* m_table = nullptr;  // a child of "panel"
};
