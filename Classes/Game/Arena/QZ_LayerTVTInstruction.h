// The three-versus-three event's rules popup.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "obj_3v3_des" (the texts are the layout's); "onBackClick" pops it without refreshing the
// screen below.
class QZ_LayerTVTInstruction : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerTVTInstruction* create();
    QZ_DECLARE_LAYOUT_BINDING();
    void onBackClick(engine::Ref* sender);

private:
    QZ_LayerTVTInstruction() = default;
    bool init() override;
};
