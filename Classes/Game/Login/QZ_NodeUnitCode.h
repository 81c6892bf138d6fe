// The settings unit of the gift code.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"
#include "Game/UI/QZ_MessageEditDeleate.h"

// Layout "ccbfiles/obj_setting_unit03.ccbi". Its button opens the edit-box prompt; the typed code
// goes to the settings screen's gift request.
class QZ_NodeUnitCode : public QZ_NodeSettingUnit, public QZ_MessageEditDeleate {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitCode)
    QZ_NodeUnitCode() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit03.ccbi") {}
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onCodeRewardClick(engine::Ref* sender, unsigned int controlEvent = 0);
    void setString(const char* text) override;
};
