// The layout reader's node loader for the registration screen ("QZ_SceneRegist").
#pragma once

#include "Game/Login/QZ_SceneRegist.h"
#include "engine/LayerLoader.h"

class QZ_SceneRegistLoader : public engine::LayerLoader {
public:
    ENGINE_CREATE_FUNC(QZ_SceneRegistLoader)
    ENGINE_LOADER_NODE(QZ_SceneRegist)
};
