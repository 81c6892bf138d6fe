// What the kingdom war's two rank screens share: the list of rows in a table, the own row pinned
// in "m_pNodeSelf", the one reply that redraws and the request sent once set up.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Members "m_pScroll", "m_pNodeSelf", "m_pNodeSize" (from the row layout, read with the screen as
// owner) and, where the layout has it, "m_pScroBg"; menu "onCloseClick".
class QZWarRankScreen : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    ~QZWarRankScreen() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender);
    TableView* getTable() const { return m_table; }
    // The pinned own row, or none.
    engine::Node* getOwnRow() const;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return rowCount(); }
    void tableCellTouched(TableView*, TableViewCell*) override {}

protected:
    QZWarRankScreen() = default;
    // Reads both layouts, sets up the table, refreshes and sends the request.
    bool setUp(const char* layout, const char* rowLayout, uint16_t reply);
    virtual unsigned rowCount() const = 0;
    virtual engine::Node* makeRow(unsigned index) const = 0;
    // The own row (none without an own record) and where it stands in "m_pNodeSelf".
    virtual engine::Node* makeOwnRow() const = 0;
    virtual engine::Point ownRowPosition() const = 0;
    virtual void request() const = 0;

    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pScroBg = nullptr;
    engine::Node* m_pNodeSelf = nullptr;
    engine::Node* m_pNodeSize = nullptr;

private:
    TableView* m_table = nullptr;
    uint16_t m_reply = 0;
};
