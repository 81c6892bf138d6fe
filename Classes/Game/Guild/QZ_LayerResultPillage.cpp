#include "Game/Guild/QZ_LayerResultPillage.h"

#include "engine/Log.h"

QZ_LayerResultPillage* QZ_LayerResultPillage::create(p_result_pillage* pillage) {
    QZ_LayerResultPillage* screen = new QZ_LayerResultPillage();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->m_pillage = pillage;
    engine::log("QZ_LayerResultPillage::create");
    return engine::autoreleased(screen);
}
