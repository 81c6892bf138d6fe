#include "Game/General/QZ_DestinyManager.h"

namespace {
QZ_DestinyManager* g_instance = nullptr;
}

QZ_DestinyManager* QZ_DestinyManager::getInstance() {
    if (!g_instance) g_instance = new QZ_DestinyManager();
    return g_instance;
}

void QZ_DestinyManager::destroyInstance() { engine::safeRelease(g_instance); }

QZ_DestinyData* QZ_DestinyManager::getDestinyDataByID(int) const { return nullptr; }
