// The prayer's help popup: a backdrop and the help text's layout, closed by its button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_limit_help.ccbi"; selector "onCloseClick".
class QZ_LayerLimitTimeGodHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_LayerLimitTimeGodHelp)
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender, unsigned event);
};
