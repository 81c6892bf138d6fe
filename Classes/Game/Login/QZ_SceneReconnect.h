// The reconnect scene: the loading backdrop shown while a lost game connection logs in again.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

// TODO: show the layout "ccbfiles/gui_main_loading.ccbi".
class QZ_SceneReconnect : public engine::Layer {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_loading.ccbi";

    ENGINE_CREATE_FUNC(QZ_SceneReconnect)
    // A new autoreleased scene whose layer shows the loading layout; the heartbeat adds a
    // loading layer to it.
    static engine::Scene* scene();
};
