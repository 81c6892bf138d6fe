// The grid the red-packet receive and send-log screens share: a vertical list whose rows hold as
// many player cells (QZ_NodeSendBackGift) as fit the list's width.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/Activity/p_gift_sendInfo.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeSendBackGift;
class SerBuffer;
class TableView;
namespace engine {
class LabelTTF;
}

// Members m_pScroll and m_pTimes (label), menu "onCloseClick". perRow is at least 1, so a cell
// wider than the list (or a missing cell size) still shows one cell a row.
class QZ_LayerGiftGrid : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    ~QZ_LayerGiftGrid() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual void onCloseClick(engine::Ref* sender) = 0;

    // Rows for the records at that many cells a row.
    static unsigned rowCount(size_t records, unsigned perRow);
    // Cells a row for the list and cell widths, at least 1.
    static unsigned cellsPerRow(float listWidth, float cellWidth);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    unsigned getPerRow() const { return m_perRow; }
    TableView* getTable() const { return m_table; }

protected:
    QZ_LayerGiftGrid() = default;
    using QZ_LayerWindow::init;
    // After the layout: measures a sample cell and makes the table.
    void initGrid();

    virtual const std::vector<std::unique_ptr<p_gift_sendInfo>>& records() const = 0;
    virtual QZ_NodeSendBackGift* makeCell(const p_gift_sendInfo& record) = 0;
    // Called per row and per cell placed.
    virtual void placed(unsigned, unsigned, unsigned) {}
    virtual void placedRow(unsigned, unsigned, unsigned) {}

    engine::Node* m_pScroll = nullptr;
    engine::LabelTTF* m_pTimes = nullptr;
    TableView* m_table = nullptr;  // child of m_pScroll
    engine::Size m_cellSize;
    unsigned m_perRow = 1;
};
