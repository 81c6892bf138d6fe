#include "Game/Guild/QZ_UnionWarDataManager.h"

QZ_UnionWarDataManager::QZ_UnionWarDataManager() : QZ_ManagerSingleton("QZ_UnionWarDataManager", {}) {}
