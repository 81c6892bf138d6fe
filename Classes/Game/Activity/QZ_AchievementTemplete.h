// One row of the achievement table.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// The achievement types (101 to 149); values are used as numbers.
enum AchievementType : int32_t {};

// TODO: stand-in of the achievement template (id, target, texts and rewards come with the
// achievements' subsystem).
class QZ_AchievementTemplete : public engine::Ref {
public:
    QZ_PROPERTY(AchievementType, achievementType, AchievementType)
};
