// One achievement progress record.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A negative progress marks an achievement whose reward has been taken.
class QZ_AchievementData : public engine::Ref {
    QZ_PROPERTY(uint32_t, AchievementsId)
    QZ_PROPERTY(int32_t, AchievementCompleteTimes)
    QZ_PROPERTY(uint8_t, AchievementFlag)
};
