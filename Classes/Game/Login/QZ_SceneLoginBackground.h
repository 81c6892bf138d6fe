// The login background: the scene where the player picks a server and logs in.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

// TODO: the backdrop layout of the platform adapter, the server choice and the login layers.
class QZ_SceneLoginBackground : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_SceneLoginBackground)
    // A new autoreleased scene holding the login background layer.
    static engine::Scene* scene();
};
