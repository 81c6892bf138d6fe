// The firecracker's rank popup: the top list in the layout's member numbered 1.
#pragma once

#include "Game/UI/QZ_LayoutMemberAutoBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_fire_rank.ccbi" with numbered members; the hub adds it as its child tagged
// 10086, the close removes it from its parent.
class QZ_LayerFireCrackerRank : public QZ_LayoutMemberAutoBinding, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_fire_rank.ccbi";

    static QZ_LayerFireCrackerRank* create();
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onCloseClick(engine::Ref* sender);

private:
    QZ_LayerFireCrackerRank() = default;
    using QZ_LayoutMemberAutoBinding::init;
    bool init() override;
};
