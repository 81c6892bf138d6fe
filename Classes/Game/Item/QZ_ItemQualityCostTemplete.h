// One row of the rank-up cost table: the coins an item of a star costs at a quality step.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// "xml/item/item_rank.xml", element "rank"; the rank-up screens search the list by star and rank.
class QZ_ItemQualityCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint8_t, Star)
    QZ_PROPERTY(uint16_t, Quality)
    QZ_PROPERTY(int64_t, Coin)
};
