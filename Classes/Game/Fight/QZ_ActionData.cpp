#include "Game/Fight/QZ_ActionData.h"

QZ_ActionData::QZ_ActionData() : QZ_ManagerSingleton("QZ_ActionData", {}) {}
