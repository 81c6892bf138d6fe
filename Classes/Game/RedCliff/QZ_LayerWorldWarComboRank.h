// The world war's war-record tab: the group's streak and kill records, each replayable.
#pragma once

#include "Game/RedCliff/QZ_WorldWarTab.h"

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine

// Layout "gui_main_killsger04" (shared with the own-report tab); the row size is the "cellSize"
// of the row layout "obj_killsger_lx01". 14626 redraws it.
class QZ_LayerWorldWarComboRank : public QZ_WorldWarTab {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_killsger04.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_killsger_lx01.ccbi";

    static QZ_LayerWorldWarComboRank* create();
    ~QZ_LayerWorldWarComboRank() override;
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
    QZ_LayerWorldWarComboRank();

private:
    engine::Node* m_pContainer = nullptr;
    engine::MenuItemImage* m_pBtnComboRank = nullptr;
    engine::Node* m_cellSize = nullptr;
};
