// One wanted mission of the player, as the server sent it.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;

class WantedServerInfo : public engine::Ref {
    QZ_PROPERTY(uint16_t, TaskId)
    QZ_PROPERTY(uint64_t, BeginTime)  // server seconds, 0 when not begun
    QZ_PROPERTY(uint16_t, SuccessRate)
    QZ_PROPERTY(bool, IsDoule)
    QZ_PROPERTY(uint32_t, FinishTime)  // the duration in seconds

public:
    static WantedServerInfo* create();
    ~WantedServerInfo() override;
    // Reward values (RewardTempleteValue), needed general types and working generals (IdTemplete).
    engine::Array* getRewardList() const { return m_rewards; }
    engine::Array* getNeedGerList() const { return m_needs; }
    engine::Array* getWorkingGerList() const { return m_working; }
    bool hasWorkingGer(uint64_t gerId) const;

    // The mission record: u16 task id, u64 begin time, u16 success rate, u8 double (non-zero), a
    // reward block, u32 finish time, u16 n + n x u16 needed general type, u16 m + m x u64 working
    // general id. Null when the record was cut.
    static WantedServerInfo* read(ReplyReader& r);

private:
    WantedServerInfo();
    engine::Array* m_rewards;
    engine::Array* m_needs;
    engine::Array* m_working;
};
