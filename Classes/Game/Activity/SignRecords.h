// The records of the monthly sign-in: a signed or missed day, a day's reward, a day's luxury
// rewards and an accumulated-luxury tier.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class SignedInfo : public engine::Ref {
    QZ_PROPERTY(uint32_t, SignedDate)  // day of the month, from 1

public:
    static SignedInfo* create(uint32_t day) {
        auto* info = new SignedInfo();
        info->m_SignedDate = day;
        return engine::autoreleased(info);
    }
};

// One ordinary day: its single reward (zeroed when the table gave none).
class SignRewardInfo : public engine::Ref {
    QZ_PROPERTY(int32_t, RewardDay)
    QZ_PROPERTY(int32_t, DoubleVip)  // VIP level from which the reward doubles; 0 never

public:
    static SignRewardInfo* create() { return engine::autoreleased(new SignRewardInfo()); }
    ~SignRewardInfo() override { m_value->release(); }
    RewardTempleteValue* getRewardValue() const { return m_value; }

private:
    SignRewardInfo() : m_value(RewardTempleteValue::create()) { m_value->retain(); }
    RewardTempleteValue* m_value;
};

// One day's luxury sign-in: every reward of its block.
class LuxurySignRewardInfo : public engine::Ref {
    QZ_PROPERTY(int32_t, RewardDay)
    QZ_PROPERTY(int32_t, DoubleVip)

public:
    static LuxurySignRewardInfo* create() { return engine::autoreleased(new LuxurySignRewardInfo()); }
    ~LuxurySignRewardInfo() override { m_rewards->release(); }
    engine::Array* getoneDayLuxurySignRewardArray() const { return m_rewards; }

private:
    LuxurySignRewardInfo() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    engine::Array* m_rewards;
};

// An accumulated-luxury tier: the luxury sign-ins it needs (also its key) and its rewards.
class LuxuryAddSignRewardInfo : public engine::Ref {
    QZ_PROPERTY(uint32_t, Num)

public:
    static LuxuryAddSignRewardInfo* create() { return engine::autoreleased(new LuxuryAddSignRewardInfo()); }
    ~LuxuryAddSignRewardInfo() override { m_rewards->release(); }
    engine::Array* getRewardArray() const { return m_rewards; }

private:
    LuxuryAddSignRewardInfo() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    engine::Array* m_rewards;
};
