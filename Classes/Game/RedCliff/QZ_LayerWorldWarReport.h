// The world war's own-report tab: the player's fights, each replayable.
#pragma once

#include "Game/RedCliff/QZ_WorldWarTab.h"

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine

// Layout "gui_main_killsger04" (shared with the war-record tab); the row size is the "cellSize"
// of "obj_killsger_lx01". 14624 redraws it.
class QZ_LayerWorldWarReport : public QZ_WorldWarTab {
public:
    static QZ_LayerWorldWarReport* create();
    ~QZ_LayerWorldWarReport() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    void onMainClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);
    void onComboRankClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);

protected:
    QZ_LayerWorldWarReport();

private:
    engine::Node* m_pContainer = nullptr;
    engine::MenuItemImage* m_pBtnReport = nullptr;
    engine::Node* m_cellSize = nullptr;
};
