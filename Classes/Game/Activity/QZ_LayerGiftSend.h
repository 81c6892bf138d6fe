// The red-packet send screen: the friends to send a packet to, one row each.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class TableView;

// Layout "ccbfiles/obj_red_unit01.ccbi" (m_pScroll, "onCloseClick"); rows QZ_NodeSendGift. Redraws
// on the manager's send log and on a send.
class QZ_LayerGiftSend : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static QZ_LayerGiftSend* create();
    ~QZ_LayerGiftSend() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerGiftSend() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::Node* m_pScroll = nullptr;
    TableView* m_table = nullptr;  // child of m_pScroll
    engine::Size m_cellSize;
};
