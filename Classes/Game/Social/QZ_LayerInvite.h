// The invitee list popup: one row per invited player.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Array;
}

// Layout "ccbfiles/gui_invent_list.ccbi"; a table view in "m_pNode", filled from the top with a
// QZ_LayerInviteUnite per inviteData of the array it holds (retained until the popup goes).
class QZ_LayerInvite : public QZ_LayerWindow,
                       public engine::SelectorResolver,
                       public TableViewDataSource,
                       public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_invent_list.ccbi";

    static QZ_LayerInvite* create(engine::Array* invitees);
    ~QZ_LayerInvite() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClicked(engine::Ref* sender);
    engine::Array* getInvitees() const { return m_invitees; }
    TableView* getTable() const { return m_table; }

private:
    QZ_LayerInvite() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Array* invitees);

    engine::Array* m_invitees = nullptr;  // retained
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pNode = nullptr;
};
