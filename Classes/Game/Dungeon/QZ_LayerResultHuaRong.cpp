#include "Game/Dungeon/QZ_LayerResultHuaRong.h"

#include "engine/Log.h"

QZ_LayerResultHuaRong* QZ_LayerResultHuaRong::create(sc_fight* fight, p_reward* reward) {
    QZ_LayerResultHuaRong* screen = new QZ_LayerResultHuaRong();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_fight = fight;
    screen->m_reward = reward;
    engine::log("QZ_LayerResultHuaRong::create");
    return engine::autoreleased(screen);
}
