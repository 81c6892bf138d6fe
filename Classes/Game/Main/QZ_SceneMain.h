// The main scene's layer with the screen router of every feature.
#pragma once

#include "engine/Layer.h"

// The running scene's child with tag kTag.
// TODO: stand-in; the main-screen subsystem replaces it with the main layer, the trays and the
// router's screens. enterLayer only logs "QZ_SceneMain::enterLayer %d %d %d".
class QZ_SceneMain : public engine::Layer {
public:
    static constexpr int kTag = 101;

    ENGINE_CREATE_FUNC(QZ_SceneMain)
    bool init() override { return engine::Layer::init(); }

    // Opens screen `screen` of group `group` (5: the shop with that page).
    void enterLayer(int group, int screen, int flag);
};
