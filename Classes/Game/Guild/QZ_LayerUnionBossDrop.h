// The drops of the selected guild boss for every level of its templates.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_coalitionlist_bossdrop.ccbi" over the dimmed backdrop; one
// QZ_NodeUnionBossDrop per level, made once per cell (tag 1001) and reused. The list opens moved
// on by (level - 1) rows from its start, kept within its scroll range.
class QZ_LayerUnionBossDrop : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public TableViewDataSource,
                              public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_bossdrop.ccbi";
    static constexpr int kRowTag = 1001;

    static QZ_LayerUnionBossDrop* create(int bossId);
    ~QZ_LayerUnionBossDrop() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender, unsigned int event);
    TableView* getTable() const { return m_table; }

private:
    using QZ_LayerWindow::init;
    bool init(int bossId);

    int m_bossId = 0;
    std::vector<int32_t> m_levels;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pButton = nullptr;
    engine::Node* m_pNodeScroller = nullptr;
    engine::LabelTTF* m_pLabelTitle = nullptr;
};
