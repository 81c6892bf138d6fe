// The settings unit of the platform's own pages (FAQ and forum).
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

// Its layout is the one the platform adapter names (getNodeSetting).
class QZ_NodeUnit91 : public QZ_NodeSettingUnit {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnit91)
    QZ_NodeUnit91();
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void on91AppClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void onBBSClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
