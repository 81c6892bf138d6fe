// The goal task of one chart.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_RewardData;

// Filled from a task block of 15103 or 15106; holds one reference to its reward.
class ChartsTask : public engine::Ref {
    QZ_PROPERTY(uint8_t, TaskType)    // 1 role level, 2 fight power, 3 campaign dungeon
    QZ_PROPERTY(uint32_t, TaskId)
    QZ_PROPERTY(uint32_t, TaskDay)
    QZ_PROPERTY(uint16_t, TaskState)  // 0 not claimed, 1 claimed
    QZ_PROPERTY(uint32_t, ChartsTimes)  // the goal
    QZ_PROPERTY(uint32_t, TaskExt)      // type 3: the dungeon to reach
    QZ_PROPERTY(uint32_t, TaskDoneTimes)

public:
    ~ChartsTask() override;
    QZ_RewardData* getTaskReward() const { return m_reward; }
    // Retains the new reward and releases the old one.
    void setTaskReward(QZ_RewardData* reward);

private:
    QZ_RewardData* m_reward = nullptr;
};
