// The firecracker's rules popup.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_fire_help.ccbi"; the hub adds it as its child tagged 10086, the close
// removes it from its parent.
class QZ_LayerFireCrackerRuleDetail : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_fire_help.ccbi";

    static QZ_LayerFireCrackerRuleDetail* create();
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onCloseClick(engine::Ref* sender);

private:
    QZ_LayerFireCrackerRuleDetail() = default;
    using QZ_LayerWindow::init;
    bool init() override;
};
