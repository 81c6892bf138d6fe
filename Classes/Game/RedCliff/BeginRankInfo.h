// One row of the red cliff score list with that rank's reward.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// Owns its list of RewardTempleteValue.
class BeginRankInfo : public engine::Ref {
public:
    static BeginRankInfo* create() { return engine::autoreleased(new BeginRankInfo()); }
    ~BeginRankInfo() override { engine::safeRelease(m_rewardList); }

    QZ_PROPERTY(uint8_t, Rank)
    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(std::string, RoleName)
    QZ_PROPERTY(uint16_t, Score)
    QZ_PROPERTY(uint16_t, WinNum)

public:
    engine::Array* getRewardList() const { return m_rewardList; }

private:
    BeginRankInfo() : m_rewardList(engine::Array::create()) { m_rewardList->retain(); }
    engine::Array* m_rewardList;
};
