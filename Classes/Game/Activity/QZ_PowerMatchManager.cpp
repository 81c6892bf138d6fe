/*
 * Supplies the ranking's four message numbers; the base class reads both replies, and a refresh
 * leaves the times unchanged.
 */
#include "Game/Activity/QZ_PowerMatchManager.h"

QZ_PowerMatchManager::QZ_PowerMatchManager() : QZ_RankMatchManager("QZ_PowerMatchManager", 11965, 11968) {}

void QZ_PowerMatchManager::cs_activity_fightpowerRank_open() { sendEmptyRequest(11964, 11965); }
void QZ_PowerMatchManager::cs_activity_fightpowerRank_refresh() { sendEmptyRequest(11967, 11968); }
