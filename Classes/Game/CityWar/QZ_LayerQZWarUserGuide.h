// The kingdom war's user guide; its layout carries the content.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "ccbfiles/obj_tripartite_des.ccbi".
class QZ_LayerQZWarUserGuide : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_des.ccbi";
    static QZ_LayerQZWarUserGuide* create();
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCloseClick(engine::Ref* sender);

private:
    QZ_LayerQZWarUserGuide() = default;
};
