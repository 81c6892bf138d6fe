/*
 * Runs the shared rank match logic under its own numbers: request 11959 with reply 11960, 11962
 * with 11963.
 */
#include "Game/Activity/QZ_LevelMatchManager.h"

QZ_LevelMatchManager::QZ_LevelMatchManager() : QZ_RankMatchManager("QZ_LevelMatchManager", 11960, 11963) {}

void QZ_LevelMatchManager::cs_activity_levelRank_open() { sendEmptyRequest(11959, 11960); }
void QZ_LevelMatchManager::cs_activity_levelRank_refresh() { sendEmptyRequest(11962, 11963); }
