#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"

#include "engine/Log.h"

QZ_LayerBloodWarFightResult* QZ_LayerBloodWarFightResult::create(int kind) {
    QZ_LayerBloodWarFightResult* screen = new QZ_LayerBloodWarFightResult();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_kind = kind;
    engine::log("QZ_LayerBloodWarFightResult::create");
    return engine::autoreleased(screen);
}
