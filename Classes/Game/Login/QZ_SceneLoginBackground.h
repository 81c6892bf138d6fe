// The login background: the scene of server choice and login after the intro video.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

// TODO: stand-in of the login background layer; the login subsystem builds its layout, version
// check, server choice and login. Entering it only logs.
class QZ_SceneLoginBackground : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_SceneLoginBackground)
    // A new autoreleased scene holding the login background layer.
    static engine::Scene* scene();
    void onEnter() override;
};
