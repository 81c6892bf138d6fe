// The settings unit that logs the account out.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

// Layout "ccbfiles/obj_setting_unit09.ccbi".
class QZ_NodeUnitLogout : public QZ_NodeSettingUnit {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitLogout)
    QZ_NodeUnitLogout() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit09.ccbi") {}
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The wait mask for 60 s, then the platform's logout.
    void onUNRegistClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
