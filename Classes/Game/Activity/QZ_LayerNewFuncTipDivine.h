// The tip that introduces the divining feature.
#pragma once

#include "Game/Activity/QZ_LayerNewFuncTip.h"

// Layout "ccbfiles/gui_tutorial_rank10.ccbi", no callback. Its go enters divining (2, 27) and asks
// for the divining state at the first general whose quality reaches the divining limit, then
// closes; without such a general it only closes. The opener adds it at z-order 4.
class QZ_LayerNewFuncTipDivine : public QZ_LayerNewFuncTip {
public:
    ENGINE_CREATE_FUNC(QZ_LayerNewFuncTipDivine)
    bool init() override;
    void onGoIndexClick(engine::Ref* sender, unsigned int event) override;
};
