#include "Game/Login/QZ_SceneLoginBackground.h"

engine::Scene* QZ_SceneLoginBackground::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(create());
    return scene;
}
