// The extreme challenge's recent fights: one row per entry of the manager's replay list.
#pragma once

#include "Game/Arena/QZ_LayerExtremeList.h"

// Layout "gui_main_legionbattle_report", list area "m_pScroll", rows QZ_NodeExtremeView (measured
// once); "onCloseClick" pops the screen.
class QZ_LayerExtremeView : public QZ_LayerExtremeList {
public:
    static QZ_LayerExtremeView* create();
    bool init() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onCloseClick(engine::Ref* sender);

protected:
    engine::Node* makeRow(unsigned idx) override;

private:
    QZ_LayerExtremeView();
};
