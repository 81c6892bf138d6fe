// One achievement progress record.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Complete when the progress is at or above its template's target (type 106: at or below);
// taken when the progress is negative. The flag comes from the server (see addTime).
class QZ_AchievementData : public engine::Ref {
public:
    static QZ_AchievementData* create() { return engine::autoreleased(new QZ_AchievementData()); }

    QZ_PROPERTY(uint32_t, AchievementsId)
    QZ_PROPERTY(int32_t, AchievementCompleteTimes)
    QZ_PROPERTY(uint8_t, AchievementFlag)
};
