// The guild's state of one science: its level and the total bonus of every level reached.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_UnionScienceDetailTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, TekID)
    QZ_PROPERTY(uint16_t, TekLevel)
    QZ_PROPERTY(uint32_t, TekAdd)  // hundredths of a percent
};
