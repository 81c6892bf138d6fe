// The blood-war shop: goods and buffs for the blood-war cash, in two tabs.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "gui_bloodwar_shop". Opening asks for the goods list, then the buff list. A redraw caused
// by a list or buy reply keeps the list's place (after the reload); the first redraw and a tab
// change go to the top. A purchase shows "90000223" and asks for the list again. The manager's
// wait mask is the only one shown.
class QZ_LayerBloodWarShop : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static constexpr int kGoods = 1, kBuffs = 2;

    static QZ_LayerBloodWarShop* create();
    ~QZ_LayerBloodWarShop() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onGoodsClick(engine::Ref* sender, unsigned int event);
    void onBuffClick(engine::Ref* sender, unsigned int event);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    int getTab() const { return m_tab; }
    TableView* getTable() const { return m_table; }

private:
    QZ_LayerBloodWarShop() = default;
    bool init() override;
    void setTab(int tab);
    void keepOffset();
    engine::Point clamped(engine::Point offset) const;

    int m_tab = 0;
    unsigned m_goodsCount = 0, m_buffCount = 0;
    engine::Size m_goodsSize, m_buffSize;
    TableView* m_table = nullptr;  // a child of m_pNodeList
    engine::Point m_savedOffset;
    bool m_keepOffset = false;
    bool m_firstRefresh = true;
    engine::Node* m_pNodeList = nullptr;
    engine::ControlButton* m_goodsBtn = nullptr;
    engine::ControlButton* m_buffBtn = nullptr;
    engine::LabelTTF* m_moneyLab = nullptr;
};
