// The popup of one cross-server contest match: both players' wins and one row per fight.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_OnesRec;
namespace engine {
class LabelTTF;
}

// Layout "gui_kingsever_rp2", rows QZ_NodeOnesRplayUnit: role one attacks in even fights; each
// row shows the score after its fight. The match is kept while the popup lives.
class QZ_LayerOnesReplay : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    // kind has no effect (callers pass 0).
    static QZ_LayerOnesReplay* create(int kind, QZ_OnesRec* record);
    ~QZ_LayerOnesReplay() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerOnesReplay() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_OnesRec* record);

    QZ_OnesRec* m_record = nullptr;  // retained
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pRoleOneName = nullptr;
    engine::LabelTTF* m_pRoleOneScore = nullptr;
    engine::LabelTTF* m_pRoleTwoName = nullptr;
    engine::LabelTTF* m_pRoleTwoScore = nullptr;
    engine::Node* m_pNodeSize = nullptr;
};
