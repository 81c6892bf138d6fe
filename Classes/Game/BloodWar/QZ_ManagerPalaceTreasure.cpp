#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"

QZ_ManagerPalaceTreasure::QZ_ManagerPalaceTreasure() : QZ_ManagerSingleton("QZ_ManagerPalaceTreasure", {}, false) {}
