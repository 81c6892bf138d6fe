#include "Game/Campaign/QZ_LayerResultPve.h"

#include "engine/Log.h"

QZ_LayerResultPve* QZ_LayerResultPve::create(sc_fight* fight, p_reward* reward) {
    QZ_LayerResultPve* screen = new QZ_LayerResultPve();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_fight = fight;
    screen->m_reward = reward;
    engine::log("QZ_LayerResultPve::create");
    return engine::autoreleased(screen);
}
