#include "Game/Arena/QZ_LayerResultArenaRepLay.h"

#include "engine/Log.h"

QZ_LayerResultArenaRepLay* QZ_LayerResultArenaRepLay::create(QZ_SceneArena* scene) {
    QZ_LayerResultArenaRepLay* screen = new QZ_LayerResultArenaRepLay();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_scene = scene;
    engine::log("QZ_LayerResultArenaRepLay::create");
    return engine::autoreleased(screen);
}
