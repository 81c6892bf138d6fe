// The reconnect scene: the loading backdrop shown while a lost game connection logs in again.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

// A plain engine layer showing the loading layout; it has no state. The heartbeat's reconnection
// adds a loading layer to its scene.
class QZ_SceneReconnect : public engine::Layer {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_loading.ccbi";

    ENGINE_CREATE_FUNC(QZ_SceneReconnect)
    bool init() override;
    // A new autoreleased scene holding a reconnect layer.
    static engine::Scene* scene();
};
