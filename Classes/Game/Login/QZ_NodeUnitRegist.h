// The settings unit that turns a guest account into a registered one.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

// Layout "ccbfiles/obj_setting_unit08.ccbi". A platform with guest accounts of its own registers
// through the platform; otherwise the registration screen (kind 105) takes the settings screen's
// place, which comes back and rebuilds when it closes.
class QZ_NodeUnitRegist : public QZ_NodeSettingUnit {
public:
    static constexpr int kRegistKind = 105;

    ENGINE_CREATE_FUNC(QZ_NodeUnitRegist)
    QZ_NodeUnitRegist() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit08.ccbi") {}
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onRegistClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
