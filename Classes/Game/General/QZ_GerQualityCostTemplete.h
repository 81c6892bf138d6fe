// One row of "xml/ger_rank.xml": the coins for a general of a star at a rank.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Looked up by exact star and rank (quality).
class QZ_GerQualityCostTemplete : public engine::Ref {
    QZ_PROPERTY(uint8_t, Star)
    QZ_PROPERTY(uint16_t, Quality)
    QZ_PROPERTY(int64_t, Coin)
};
