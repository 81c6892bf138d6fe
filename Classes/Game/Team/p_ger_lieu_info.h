// A pending lieutenant refresh result: the boxes a batch refresh offers for one slot.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Pos is the lieutenant slot, 0-based.
class p_ger_lieu_info : public engine::Ref {
    QZ_PROPERTY(uint16_t, SpecialID)
    QZ_PROPERTY(uint16_t, AtkID)
    QZ_PROPERTY(uint16_t, HP)
    QZ_PROPERTY(uint8_t, Lock1)
    QZ_PROPERTY(uint8_t, Lock2)
    QZ_PROPERTY(uint8_t, Lock3)
    QZ_PROPERTY(uint8_t, Pos)

public:
    static p_ger_lieu_info* create() { return engine::autoreleased(new p_ger_lieu_info()); }
};
