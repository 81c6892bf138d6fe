// The server list window: the servers played last and all servers, two a row, to choose from.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}
struct QZ_ServerEntry;

// "ccbfiles/obj_gameserver.ccbi" is read first only to take the entry size from its "CellSize"
// member; "ccbfiles/gui_login_choosegs.ccbi" is shown and its "ServerList" holds the table. With
// L latest ids and N servers the table has (L + 1) / 2 + (N + 1) / 2 + 2 rows when L > 0 (the
// header "10000012", the latest servers, the header "10000011", all servers), else
// (N + 1) / 2 + 1. A chosen server goes to the first-login screen this window stands for (none
// when it was opened by another screen) and the window closes on the next frame.
class QZ_SceneServerList : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    ENGINE_CREATE_FUNC(QZ_SceneServerList)
    ~QZ_SceneServerList() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    // A row's server was chosen.
    void onServerChosen(int serverId);

    // The row counts the window computes from the store.
    int getLatestRows() const { return m_latestRows; }
    int getServerRows() const { return m_serverRows; }
    int getTotalRows() const { return m_totalRows; }
    TableView* getTable() const { return m_table; }

private:
    void fillServerRow(TableViewCell* cell, unsigned row);
    void addEntry(TableViewCell* cell, const QZ_ServerEntry* entry, float x);

    engine::Node* m_pServerList = nullptr;  // retained
    engine::Node* m_pCellSize = nullptr;    // retained while the entry size is read
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    TableView* m_table = nullptr;           // a child of the container
    engine::Size m_entrySize;
    float m_entryWidth = 0;
    int m_latestRows = 0;
    int m_serverRows = 0;
    int m_totalRows = 0;
    bool m_closing = false;
};
