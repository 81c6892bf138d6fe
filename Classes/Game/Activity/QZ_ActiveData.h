// The daily tasks' activity-points state.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Replaced whole by each 13606 push: a reader holding the old one must ask the manager again.
class QZ_ActiveData : public engine::Ref {
public:
    static QZ_ActiveData* create() { return engine::autoreleased(new QZ_ActiveData()); }

    QZ_PROPERTY(int32_t, ActiveId)               // the next chest to open, -1 for none
    QZ_PROPERTY(int16_t, ActiveCompleteTimes)    // activity points gathered
};
