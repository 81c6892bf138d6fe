#include "Game/Login/QZ_SceneInitGer.h"

#include "engine/Log.h"

engine::Scene* QZ_SceneInitGer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneInitGer* layer = create()) scene->addChild(layer);
    engine::log("QZ_SceneInitGer::scene");
    return scene;
}
