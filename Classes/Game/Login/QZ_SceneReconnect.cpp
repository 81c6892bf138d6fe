#include "Game/Login/QZ_SceneReconnect.h"

engine::Scene* QZ_SceneReconnect::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(create());
    return scene;
}
