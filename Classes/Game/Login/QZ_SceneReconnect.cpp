#include "Game/Login/QZ_SceneReconnect.h"

#include "Game/UI/QZ_LayoutFile.h"

// A layout that cannot be read leaves the backdrop empty (the reader logs it).
bool QZ_SceneReconnect::init() {
    if (!Layer::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, nullptr);
    return true;
}

engine::Scene* QZ_SceneReconnect::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(create());
    return scene;
}
