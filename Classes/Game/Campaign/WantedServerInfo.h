// One bounty task of the player.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in record; the campaign subsystem fills it from 17602 with its rewards and generals.
class WantedServerInfo : public engine::Ref {
    QZ_PROPERTY(uint16_t, TaskId)
    QZ_PROPERTY(uint64_t, BeginTime)   // server seconds, 0 when not begun
    QZ_PROPERTY(uint32_t, FinishTime)  // the duration in seconds

public:
    static WantedServerInfo* create(uint64_t beginTime, uint32_t finishTime) {
        auto* task = new WantedServerInfo();
        task->m_BeginTime = beginTime;
        task->m_FinishTime = finishTime;
        return engine::autoreleased(task);
    }
};
