#include "Game/Dungeon/QZ_LayerResultHuLao.h"

#include "engine/Log.h"

QZ_LayerResultHuLao* QZ_LayerResultHuLao::create(int value1, int value2, char result, int64_t damage) {
    QZ_LayerResultHuLao* screen = new QZ_LayerResultHuLao();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_value1 = value1;
    screen->m_value2 = value2;
    screen->m_result = result;
    screen->m_damage = damage;
    engine::log("QZ_LayerResultHuLao::create damage %lld", static_cast<long long>(damage));
    return engine::autoreleased(screen);
}
