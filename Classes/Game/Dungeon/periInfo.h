// The server's state of one peri: level (0 while locked), id, skill id, battle state (1 in battle).
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class periInfo : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, CurrentLv)
    QZ_PROPERTY(uint32_t, CurrentId)
    QZ_PROPERTY(uint32_t, SkillId)
    QZ_PROPERTY(uint32_t, BattleState)
};
