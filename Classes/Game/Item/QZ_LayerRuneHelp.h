// The rune screen's help popup.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

// Layout "ccbfiles/gui_main_fuwen_help.ccbi": no members, "onCloseClick" closes it without marking
// the rune screen dirty.
class QZ_LayerRuneHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_fuwen_help.ccbi";

    static QZ_LayerRuneHelp* create();
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

private:
    bool initHelp();
};
