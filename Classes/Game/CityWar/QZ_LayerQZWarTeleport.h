// The teleport list of the war map: the cities the player may teleport to, one row each.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_tripartite_send.ccbi", rows QZ_NodeQZWarTeleport; a done teleport (16353
// result 1) or a state push closes it.
class QZ_LayerQZWarTeleport : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_send.ccbi";
    static QZ_LayerQZWarTeleport* create();
    ~QZ_LayerQZWarTeleport() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender, unsigned int event);
    TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

private:
    QZ_LayerQZWarTeleport() = default;

    TableView* m_table = nullptr;
    engine::Node* m_pScroBg = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
