#include "Game/CityWar/QZ_LayerQZWarFightResult.h"

#include "engine/Log.h"

QZ_LayerQZWarFightResult* QZ_LayerQZWarFightResult::create(sc_fight* fight, QZ_SceneGame* scene) {
    QZ_LayerQZWarFightResult* screen = new QZ_LayerQZWarFightResult();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_fight = fight;
    screen->m_scene = scene;
    engine::log("QZ_LayerQZWarFightResult::create");
    return engine::autoreleased(screen);
}
