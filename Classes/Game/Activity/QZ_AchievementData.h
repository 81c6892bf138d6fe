// One achievement progress record.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the achievement record (its flag comes with the achievements' subsystem).
class QZ_AchievementData : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, achievementsId, AchievementsId)
    QZ_PROPERTY(int32_t, achievementCompleteTimes, AchievementCompleteTimes)
};
