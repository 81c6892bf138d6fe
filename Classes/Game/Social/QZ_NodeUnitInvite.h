// The settings unit of the invitation rewards.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

// Layout "ccbfiles/obj_setting_unit02.ccbi" (setting type 2). Its button pushes the invitation
// screen on the settings screen above it.
class QZ_NodeUnitInvite : public QZ_NodeSettingUnit {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitInvite)
    QZ_NodeUnitInvite() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit02.ccbi") {}
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onRewardDetailClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
