// The background of the main scene.
#pragma once

#include "engine/Layer.h"
#include "engine/MemberAssigner.h"
#include "engine/SelectorResolver.h"

// A plain layer showing "ccbfiles/gui_main_map.ccbi" behind every screen of the main scene; its
// layout may hold no members or selectors of its own (the hooks bind and resolve nothing).
class QZ_LayerMap : public engine::Layer, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_map.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerMap)
    bool init() override;
    void onLoadBattle() {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
};
