#include "Game/Arena/QZ_LayerResultPVPRanking.h"

#include "engine/Log.h"

QZ_LayerResultPVPRanking* QZ_LayerResultPVPRanking::create(p_result_ranking* ranking) {
    QZ_LayerResultPVPRanking* screen = new QZ_LayerResultPVPRanking();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_ranking = ranking;
    engine::log("QZ_LayerResultPVPRanking::create");
    return engine::autoreleased(screen);
}
