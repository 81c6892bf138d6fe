// The red cliff battle's chat list: the last phrases said in the battle, speaker and phrase; its
// send button opens the phrase picker.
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

// Redraws from the manager's chat list on 16471 and 16473: a short list starts at the top, a
// long one shows its last rows.
class QZ_LayerRedCliffChatMain : public QZ_LayerWindow,
                                 public engine::SelectorResolver,
                                 public TableViewDataSource,
                                 public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_battleship_chat.ccbi";

    static QZ_LayerRedCliffChatMain* create();
    ~QZ_LayerRedCliffChatMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onCloseClick(engine::Ref*);
    void onSendClick(engine::Ref*);
    void onServerMsgRecv(engine::Node*, void* data);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    // The speaker is the roleName of the role's ship and ":" (no ship: ":" alone); a row past the
    // list's current end is empty.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerRedCliffChatMain() = default;

    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of m_pNodeList
    engine::Node* m_pNodeList = nullptr;
};
