// One general of a guild contribution's personal reward.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_GerView : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, GerQuality)
    QZ_PROPERTY(uint16_t, GerLevel)
    QZ_PROPERTY(uint16_t, GerTypeID)
};
