// The mining battle reports, shown on the map's layout as its report tab; each can be replayed.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemSprite;
}  // namespace engine
class TableView;

// Reads the cell size from "obj_mail_type" ("size"), then the map's layout
// "ccbfiles/gui_main_mining.ccbi" with its report container, stretched to the screen. One
// QZ_NodeMineReport (tag 10001) per report of the manager; opening zeroes the unread count.
class QZ_LayerMineReport : public QZ_LayerWindow,
                           public engine::SelectorResolver,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    static constexpr int kCellTag = 10001;

    static QZ_LayerMineReport* create();
    ~QZ_LayerMineReport() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onMineAreaBtnClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    TableView* getTable() const { return m_table; }

private:
    QZ_LayerMineReport() = default;

    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pReportContainer = nullptr;
    engine::Node* m_pNodeTips = nullptr;
    engine::Node* m_pNodeMineBtn = nullptr;
    engine::MenuItemSprite* m_pFightReportBtn = nullptr;
    engine::MenuItemSprite* m_pMineAreaBtn = nullptr;
    engine::Node* m_pNodeNewHistNum = nullptr;
    engine::LabelTTF* m_pLabelHistNumber = nullptr;
};
