// The guild storage: grain, level, the stored entries three a row, and the way to the guild boss.
#pragma once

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

// Layout "ccbfiles/gui_coalitionlist_warehouse.ccbi". Opened by the hub in its place on a storage
// info; registered for 13260, 13262 and 13263 (redraws), and for 14302 from the boss button to its
// reply, which puts the guild boss screen in this screen's place. Row r holds the entries 3r to
// 3r + 2 at 1/6, 1/2 and 5/6 of the screen's width.
class QZ_LayerUnionStorage : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_warehouse.ccbi";
    static constexpr unsigned kPerRow = 3;

    static QZ_LayerUnionStorage* create();
    QZ_LayerUnionStorage();
    ~QZ_LayerUnionStorage() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void onUnionFightClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* response);
    TableView* getTable() const { return m_table; }

private:
    unsigned m_count = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::LabelTTF* m_pUnionLevel = nullptr;
    engine::LabelTTF* m_pUnionFood = nullptr;
    engine::Node* m_pScrollView = nullptr;
    engine::Node* m_pTip = nullptr;
};
