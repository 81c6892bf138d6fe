#include "Game/Campaign/QZ_GodDataManager.h"

QZ_GodDataManager::QZ_GodDataManager() : QZ_ManagerSingleton("QZ_GodDataManager", {}) {}
