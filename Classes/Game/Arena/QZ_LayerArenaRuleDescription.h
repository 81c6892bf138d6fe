// The arena's rules; all of its content is in its layout.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "obj_arena_des"; shows the role-info header while open.
class QZ_LayerArenaRuleDescription : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerArenaRuleDescription* create();
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onBackClick(engine::Ref* sender);

private:
    QZ_LayerArenaRuleDescription() = default;
};
