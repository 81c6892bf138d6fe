// The role creation scene of a new account.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Scene.h"

// TODO: stand-in of the role creation screen (name, sex, invitation code,
// 10003/10004) is still to come; here the layer is empty.
class QZ_SceneRoleCreate : public QZ_LayerWindow {
public:
    ENGINE_CREATE_FUNC(QZ_SceneRoleCreate)
    // A new scene holding one new layer.
    static engine::Scene* scene();
};
