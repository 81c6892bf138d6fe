// The first-general choice scene of a new account.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Scene.h"

// TODO: stand-in of the first-general choice screen (the offer list,
// 10182/10183) is still to come; here the layer is empty.
class QZ_SceneInitGer : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_SceneInitGer)
    // A new scene holding one new layer.
    static engine::Scene* scene();
};
