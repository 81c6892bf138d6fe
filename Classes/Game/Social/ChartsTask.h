// The goal task of one chart.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in record; the charts subsystem fills it from the task block of 15103.
class ChartsTask : public engine::Ref {
    QZ_PROPERTY(uint8_t, TaskType)    // 1 role level, 2 fight power, other: campaign dungeon
    QZ_PROPERTY(uint32_t, TaskId)
    QZ_PROPERTY(uint8_t, TaskState)   // 0 not claimed
    QZ_PROPERTY(uint32_t, ChartsTimes)  // the target
    QZ_PROPERTY(uint32_t, TaskExt)
    QZ_PROPERTY(uint32_t, TaskDoneTimes)
};
