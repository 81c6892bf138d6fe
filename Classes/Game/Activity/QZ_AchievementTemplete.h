// One row of the achievement table.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// The achievement kinds (101 to 149); counted by QZ_AchievementManager::addTime.
enum AchievementType : int32_t { kAchievementTypeNone = 0 };

// TODO: stand-in; the activities subsystem replaces it with the row of "xml/achievement.xml"
// (icon, name, description, rewards).
class QZ_AchievementTemplete : public engine::Ref {
    QZ_PROPERTY(AchievementType, AchievementType)
    QZ_PROPERTY(uint32_t, AchievementId)
    QZ_PROPERTY(int32_t, AchievementTimes)
};
