#include "Game/Activity/QZ_ActivityData.h"

QZ_ActivityData::QZ_ActivityData() : QZ_ManagerSingleton("QZ_ActivityData", {}, false) {}
