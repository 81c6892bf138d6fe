// One activity chest of the daily tasks: the points it needs and what it gives.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// A row of "xml/mission_active.xml"; ActiveType is not in the table.
class QZ_ActiveTemplete : public engine::Ref {
public:
    static QZ_ActiveTemplete* create() { return engine::autoreleased(new QZ_ActiveTemplete()); }
    QZ_ActiveTemplete() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~QZ_ActiveTemplete() override { m_rewards->release(); }

    QZ_PROPERTY(uint8_t, ActiveType)
    QZ_PROPERTY(int32_t, ActiveId)
    QZ_PROPERTY(uint16_t, ActiveTimes)  // activity points needed

public:
    const std::string& getActiveIcon() const { return m_icon; }
    void setActiveIcon(const std::string& v) { m_icon = v; }
    const std::string& getActiveName() const { return m_name; }
    void setActiveName(const std::string& v) { m_name = v; }
    const std::string& getActiveDes() const { return m_des; }
    void setActiveDes(const std::string& v) { m_des = v; }
    // The rewards (RewardTempleteValue).
    engine::Array* getRewardArray() const { return m_rewards; }

private:
    std::string m_icon, m_name, m_des;
    engine::Array* m_rewards;
};
