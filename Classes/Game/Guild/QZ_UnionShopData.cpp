#include "Game/Guild/QZ_UnionShopData.h"

QZ_UnionShopData::QZ_UnionShopData() : QZ_ManagerSingleton("QZ_UnionShopData", {}) {}
