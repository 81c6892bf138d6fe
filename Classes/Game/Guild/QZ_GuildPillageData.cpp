#include "Game/Guild/QZ_GuildPillageData.h"

#include "Common/SendRequest.h"

// TODO: read 16104.
QZ_GuildPillageData::QZ_GuildPillageData() : QZ_ManagerSingleton("QZ_GuildPillageData", {16104}) {}

void QZ_GuildPillageData::cs_familygarrison_info() { sendEmptyRequest(16103); }

void QZ_GuildPillageData::cs_familyGarrison_boss_info() { sendEmptyRequest(16119); }
