// A progress addition counted later (QZ_AchievementManager::addTime1).
#pragma once

#include <cstdint>

struct AchieveAddTime {
    int32_t type = 0;
    int32_t amount = 0;
};
