// An owned general.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the owned general; the generals' subsystem adds its level, quality, fight
// power and the rest. Only the ids the item and line-up code read are here.
class GerData : public engine::Ref {
public:
    QZ_PROPERTY(uint64_t, gerID, GerID)          // uid
    QZ_PROPERTY(uint16_t, gerTypeID, GerTypeID)  // template id
};
