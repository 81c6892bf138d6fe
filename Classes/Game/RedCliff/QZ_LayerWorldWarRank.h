// The world war's kill-rank tab: the counters, the action buttons and the kill-count list.
#pragma once

#include "Game/RedCliff/QZ_WorldWarTab.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class Node;
}  // namespace engine

// Layout "gui_main_killsger03"; the list in "m_pSelfContainer" shows the kill rank in server
// order with QZ_NodeWorldWarRank rows. 14608 and 14618 redraw it.
class QZ_LayerWorldWarRank : public QZ_WorldWarTab {
public:
    static QZ_LayerWorldWarRank* create();
    ~QZ_LayerWorldWarRank() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    void onBtnResetClick(engine::Ref* sender, unsigned event);
    void onBtnGuessClick(engine::Ref* sender, unsigned event);
    void onBtnBuyClick(engine::Ref* sender, unsigned event);
    void onMainClick(engine::Ref* sender);
    void onRankClick(engine::Ref* sender);
    void onComboRankClick(engine::Ref* sender);
    void onReportClick(engine::Ref* sender);
    void onBtnDetailClick(engine::Ref* sender);
    void onBtnRankClick(engine::Ref* sender);

protected:
    QZ_LayerWorldWarRank();

private:
    engine::MenuItemImage* m_pBtnRank = nullptr;
    engine::LabelTTF* m_pChangeCost = nullptr;
    engine::LabelTTF* m_pNextGetTime = nullptr;
    engine::LabelTTF* m_pLeftTime = nullptr;
    engine::Node* m_pSelfContainer = nullptr;
    engine::Node* m_pContainer = nullptr;
};
