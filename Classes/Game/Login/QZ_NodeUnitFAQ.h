// The settings unit of the platform's FAQ.
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

// Layout "ccbfiles/obj_setting_unit05.ccbi".
class QZ_NodeUnitFAQ : public QZ_NodeSettingUnit {
public:
    ENGINE_CREATE_FUNC(QZ_NodeUnitFAQ)
    QZ_NodeUnitFAQ() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit05.ccbi") {}
    // Matches the selector name given by the layout; a name other than "onFAQClick" yields
    // nullptr.
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // Both arguments are ignored, so each press opens the FAQ alike.
    void onFAQClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
