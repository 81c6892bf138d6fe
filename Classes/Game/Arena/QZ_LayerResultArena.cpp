#include "Game/Arena/QZ_LayerResultArena.h"

#include "engine/Log.h"

QZ_LayerResultArena* QZ_LayerResultArena::create(sc_fight* fight, uint64_t gerID, uint16_t score, uint64_t value, QZ_RewardData* reward) {
    QZ_LayerResultArena* screen = new QZ_LayerResultArena();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_fight = fight;
    screen->m_gerID = gerID;
    screen->m_score = score;
    screen->m_value = value;
    screen->m_reward = reward;
    engine::log("QZ_LayerResultArena::create");
    return engine::autoreleased(screen);
}
