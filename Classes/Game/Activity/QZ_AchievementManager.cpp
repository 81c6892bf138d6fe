#include "Game/Activity/QZ_AchievementManager.h"

#include "engine/Log.h"

void QZ_AchievementManager::addTime(int type, long long n) {
    if (n == 0) return;
    engine::log("QZ_AchievementManager::addTime %d %lld", type, n);
}
