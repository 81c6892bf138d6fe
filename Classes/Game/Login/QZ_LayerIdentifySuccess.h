// The confirmation that the real-name identification went through.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/gui_login_identification2.ccbi"; its one button closes it. No state.
class QZ_LayerIdentifySuccess : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_login_identification2.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerIdentifySuccess)
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onConfirmClick(engine::Ref* sender, unsigned int controlEvent = 0);
};
