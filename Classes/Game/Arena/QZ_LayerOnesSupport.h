// The cross-server contest's support list: the players of a group and the support on each.
#pragma once

#include <cstdint>

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_OnesSupport;
namespace engine {
class Array;
class LabelTTF;
}

// Layout "gui_king_sever_guess", rows QZ_NodeOnesSupport. Reads the support result (12931): a
// success grows only the backed player's total by the group's cost and records the support in the
// manager; refusals 1 to 9 toast their texts.
class QZ_LayerOnesSupport : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    static QZ_LayerOnesSupport* create();
    ~QZ_LayerOnesSupport() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetData(uint32_t supportedRoleID, engine::Array* list);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    engine::Array* getList() const { return m_list; }
    uint32_t getSupportedRoleID() const { return m_supported; }

private:
    QZ_LayerOnesSupport() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::Array* m_list = nullptr;  // retained
    unsigned m_rows = 0;
    uint32_t m_supported = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::LabelTTF* m_pSupportMoney = nullptr;
};
