// One item of a guild contribution's personal reward.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_ItemView : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint8_t, ItemLevel)
    QZ_PROPERTY(uint8_t, ItemRank)
    QZ_PROPERTY(uint16_t, ItemNum)
};
