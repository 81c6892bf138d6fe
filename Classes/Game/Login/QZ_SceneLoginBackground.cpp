#include "Game/Login/QZ_SceneLoginBackground.h"

#include "engine/Log.h"

engine::Scene* QZ_SceneLoginBackground::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneLoginBackground* layer = create()) scene->addChild(layer);
    return scene;
}

void QZ_SceneLoginBackground::onEnter() {
    engine::Layer::onEnter();
    engine::log("QZ_SceneLoginBackground: login background shown");
}
