// One daily task record: its id and progress.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Progress -1 marks a task whose reward has been taken; a task is claimable at or above its target.
class QZ_TaskData : public engine::Ref {
public:
    static QZ_TaskData* create() { return engine::autoreleased(new QZ_TaskData()); }

    QZ_PROPERTY(uint16_t, MissionId)
    QZ_PROPERTY(int16_t, MissionCompleteTimes)
};
