// The extreme challenge's rules; all of its content is in its layout.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "gui_legionbattle_help"; pushed by the main screen.
class QZ_LayerExtremeHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerExtremeHelp* create();
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

private:
    QZ_LayerExtremeHelp() = default;
};
