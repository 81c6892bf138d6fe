#include "Game/Guild/QZ_LayerResultUnionWar.h"

#include "engine/Log.h"

QZ_LayerResultUnionWar* QZ_LayerResultUnionWar::create(bool won, int table) {
    QZ_LayerResultUnionWar* screen = new QZ_LayerResultUnionWar();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_won = won;
    screen->m_table = table;
    engine::log("QZ_LayerResultUnionWar::create");
    return engine::autoreleased(screen);
}
