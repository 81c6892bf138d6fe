// One row of the task table: what a daily task counts, gives and shows.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The daily task kinds (1 to 26); what the client counts for each is in QZ_TaskManager::addTime's
// callers.
enum TaskType : int32_t { kTaskTypeNone = 0 };

class QZ_TaskTemplete : public engine::Ref {
public:
    static QZ_TaskTemplete* create() { return engine::autoreleased(new QZ_TaskTemplete()); }
    QZ_TaskTemplete() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~QZ_TaskTemplete() override { m_rewards->release(); }

    QZ_PROPERTY(uint8_t, MissionType)
    QZ_PROPERTY(uint16_t, MissionId)
    QZ_PROPERTY(uint16_t, MissionActive)  // activity points the task gives
    QZ_PROPERTY(uint16_t, MissionTimes)   // target count

public:
    const std::string& getMissionIcon() const { return m_icon; }
    void setMissionIcon(const std::string& v) { m_icon = v; }
    const std::string& getMissionName() const { return m_name; }
    void setMissionName(const std::string& v) { m_name = v; }
    const std::string& getMissionDes() const { return m_des; }
    void setMissionDes(const std::string& v) { m_des = v; }
    // The rewards (RewardTempleteValue).
    engine::Array* getRewardArray() const { return m_rewards; }

private:
    std::string m_icon, m_name, m_des;
    engine::Array* m_rewards;
};
