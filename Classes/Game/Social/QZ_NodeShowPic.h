// The settings unit of the gallery (setting type 10).
#pragma once

#include "Game/Login/QZ_NodeSettingUnit.h"

// Layout "ccbfiles/obj_setting_unit10.ccbi". Its button pushes the gallery on the settings screen
// above it.
class QZ_NodeShowPic : public QZ_NodeSettingUnit {
public:
    ENGINE_CREATE_FUNC(QZ_NodeShowPic)
    QZ_NodeShowPic() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit10.ccbi") {}
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onShowPicClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
