// One of the player's daily tasks: its id and progress.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills the task list from its messages.
class QZ_TaskData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_TaskData)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, MissionId)
    // Progress; -1 once the reward was taken.
    QZ_PROPERTY(int16_t, MissionCompleteTimes)
};
