// The guild log: the server's lines of what happened in the guild, newest as the server orders.
#pragma once

#include <string>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layout "ccbfiles/gui_coalitionlist_03.ccbi"; one QZ_NodeGuildLog per entry of the guild
// manager's log list. Pushed as a child of the hub. Registered for 13220, 13224 and 13231 while it
// lives; each redraws it (a player without a guild sees it close).
class QZ_LayerGuildLog : public QZ_LayerWindow,
                         public engine::SelectorResolver,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_03.ccbi";

    static QZ_LayerGuildLog* create();
    QZ_LayerGuildLog();
    ~QZ_LayerGuildLog() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);
    TableView* getTable() const { return m_table; }

private:
    unsigned m_rows = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of "m_pLogTabNode"
    engine::Node* m_pLogTabNode = nullptr;
};
