// The extreme challenge's ranking: one row per entry of the manager's rank list.
#pragma once

#include "Game/Arena/QZ_LayerExtremeList.h"

// Layout "gui_main_legionbattle_rank", list area "m_pNodeScroll", rows QZ_NodeExtremeRank
// (measured once); "onRankCloseClick" pops the screen.
class QZ_LayerExtremeRankList : public QZ_LayerExtremeList {
public:
    static QZ_LayerExtremeRankList* create();
    bool init() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onRankCloseClick(engine::Ref* sender, unsigned int event);

protected:
    engine::Node* makeRow(unsigned idx) override;

private:
    QZ_LayerExtremeRankList();
};
