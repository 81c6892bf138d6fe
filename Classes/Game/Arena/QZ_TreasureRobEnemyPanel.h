// The rob target list the rob screen pushes after a targets-by-treasure reply.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
}
class QZ_TreasureDelegate;

// Layout "gui_main_pvp_list": up to six targets (four rows to the place), the chances and the
// piece's success text; "NoBody" without targets. Refresh asks the delegate again with its stored
// compose id; 10913 and 10921 redraw; the fight reply 10916 closes the panel.
class QZ_TreasureRobEnemyPanel : public QZ_LayerWindowEx, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr unsigned kShownRows = 6;

    static QZ_TreasureRobEnemyPanel* create(QZ_TreasureDelegate* delegate);
    ~QZ_TreasureRobEnemyPanel() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onInitDidFinish() override;
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void setDelegate(QZ_TreasureDelegate* delegate) { m_delegate = delegate; }

    void onclickrefresh(engine::Ref* sender);
    void onclickback(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    unsigned getRowCount() const { return m_rows; }

private:
    QZ_TreasureRobEnemyPanel();

    engine::Size m_cellSize;
    engine::LabelTTF* m_pRobSuccessDes = nullptr;
    engine::LabelTTF* m_pTreasureRobTimes = nullptr;
    engine::Node* m_pPlace = nullptr;
    engine::Node* m_pNoBody = nullptr;
    TableView* m_table = nullptr;  // a child of the place
    unsigned m_rows = 0;
    QZ_TreasureDelegate* m_delegate = nullptr;  // the rob screen, not owned
};
