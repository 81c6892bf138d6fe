// The daily tasks' activity-points state.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills it from its task replies.
class QZ_ActiveData : public engine::Ref {
    QZ_PROPERTY(int32_t, ActiveId)               // the next chest to open, -1 for none
    QZ_PROPERTY(int16_t, ActiveCompleteTimes)    // activity points gathered
};
