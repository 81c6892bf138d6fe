// The red cliff wind's help page.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// A static page; its close button pops it.
class QZ_LayerWindHelp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_wind.ccbi";

    static QZ_LayerWindHelp* create();
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref*);

private:
    QZ_LayerWindHelp() = default;
};
