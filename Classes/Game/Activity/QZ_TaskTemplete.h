// One row of the daily task table.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem reads the task table and adds the rewards. Here the
// accessors the boss fights read.
class QZ_TaskTemplete : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_TaskTemplete)
    bool init() { return true; }

    // The task kind (TaskType).
    QZ_PROPERTY(uint8_t, MissionType)
    QZ_PROPERTY(uint16_t, MissionId)
    QZ_PROPERTY(uint16_t, MissionActive)
    QZ_PROPERTY(uint16_t, MissionTimes)

public:
    std::string icon;
    std::string name;
    std::string description;
};
