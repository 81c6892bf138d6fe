#include "Game/Guild/QZ_UnionBossData.h"

QZ_UnionBossData::QZ_UnionBossData() : QZ_ManagerSingleton("QZ_UnionBossData", {}) {}
