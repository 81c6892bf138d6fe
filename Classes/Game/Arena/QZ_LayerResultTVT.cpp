#include "Game/Arena/QZ_LayerResultTVT.h"

#include "engine/Log.h"

QZ_LayerResultTVT* QZ_LayerResultTVT::create(sc_fight* fight, uint16_t coin, uint16_t exp, uint16_t score, const std::vector<QZ_RewardData*>* rewards) {
    QZ_LayerResultTVT* screen = new QZ_LayerResultTVT();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_fight = fight;
    screen->m_coin = coin;
    screen->m_exp = exp;
    screen->m_score = score;
    screen->m_rewards = rewards;
    engine::log("QZ_LayerResultTVT::create");
    return engine::autoreleased(screen);
}
