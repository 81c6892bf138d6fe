// One activity chest of the daily tasks.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in row; the activities subsystem reads the chest table.
class QZ_ActiveTemplete : public engine::Ref {
    QZ_PROPERTY(int32_t, ActiveId)
    QZ_PROPERTY(uint16_t, ActiveTimes)  // activity points needed
};
