#include "Game/Dungeon/QZ_LayerResultMining.h"

#include "engine/Log.h"

QZ_LayerResultMining* QZ_LayerResultMining::create(int value, bool won) {
    QZ_LayerResultMining* screen = new QZ_LayerResultMining();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_value = value;
    screen->m_won = won;
    engine::log("QZ_LayerResultMining::create");
    return engine::autoreleased(screen);
}
