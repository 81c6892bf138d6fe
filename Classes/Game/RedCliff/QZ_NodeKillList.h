// The red cliff battle's kill list popup: a hero row per entry of the manager's rank list, in the
// server's order.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Node;
}

// The battle end push closes it (after the dispatch).
class QZ_NodeKillList : public QZ_LayerWindow,
                        public engine::SelectorResolver,
                        public TableViewDataSource,
                        public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_killlist.ccbi";

    static QZ_NodeKillList* create();
    ~QZ_NodeKillList() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClick(engine::Ref*);
    void onServerMsgRecv(engine::Node*, void* data);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    // A row past the list's current end is empty.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_NodeKillList() = default;

    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of m_pScroll
    engine::Node* m_pScroll = nullptr;
};
