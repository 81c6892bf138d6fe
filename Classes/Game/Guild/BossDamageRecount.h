// One row of the garrison boss's damage ranking.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class BossDamageRecount : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(int64_t, Damage)  // signed: isPlus 2 ranks as a loss
    QZ_PROPERTY(uint8_t, AtkTimes)
    QZ_PROPERTY(uint8_t, IsPlus)
};
