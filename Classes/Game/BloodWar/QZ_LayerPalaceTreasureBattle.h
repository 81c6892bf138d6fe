// The palace treasure's chapter screen: the chapter's dungeons, its buff, and the outcome popups.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}
class TableView;

// Layout "gui_palace_battle". Opening loads the chapter's dungeons and the buff table; the cell
// count stays that of the opening. Every layout rebuilds the list. The outcome popups are pushed on
// this screen in the order their messages arrive: 20309 with a lost fight (the fight result then
// reset to 0), 20310, 20316 result 1.
class QZ_LayerPalaceTreasureBattle : public QZ_LayerWindow,
                                     public engine::SelectorResolver,
                                     public TableViewDataSource,
                                     public TableViewDelegate {
public:
    static QZ_LayerPalaceTreasureBattle* create(uint16_t chapterID);
    ~QZ_LayerPalaceTreasureBattle() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_count; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }
    engine::LabelTTF* getNameLabel() const { return m_nameLab; }
    engine::LabelTTF* getBuffLabel() const { return m_buffDescLab; }

private:
    explicit QZ_LayerPalaceTreasureBattle(uint16_t chapterID) : m_chapterID(chapterID) {}
    bool init() override;

    uint16_t m_chapterID;
    unsigned m_count = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;  // a child of m_scrollNode
    engine::Node* m_scrollNode = nullptr;
    engine::LabelTTF* m_buffDescLab = nullptr;
    engine::LabelTTF* m_nameLab = nullptr;
};
