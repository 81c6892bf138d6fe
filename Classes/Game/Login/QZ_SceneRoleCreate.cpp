#include "Game/Login/QZ_SceneRoleCreate.h"

#include "engine/Log.h"

engine::Scene* QZ_SceneRoleCreate::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneRoleCreate* layer = create()) scene->addChild(layer);
    engine::log("QZ_SceneRoleCreate::scene");
    return scene;
}
