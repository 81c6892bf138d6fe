// One way to contribute to the guild, keyed by its type.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Guild/QZ_RewardInfo.h"
#include "engine/Ref.h"

class ReplyReader;

// Owns its personal reward. ReputationGet is filled by no message; MilityGet is the count of the
// reward's first item of the guild military supply (21153).
class QZ_GuildContributionTemplete : public engine::Ref {
public:
    static constexpr uint16_t kMilitarySupply = 21153;

    QZ_GuildContributionTemplete();
    ~QZ_GuildContributionTemplete() override;

    QZ_PROPERTY(uint16_t, TypeID)
    QZ_PROPERTY(uint8_t, NeedType)     // the resource the contribution costs
    QZ_PROPERTY(uint32_t, NeedValue)   // how much of it
    QZ_PROPERTY(uint32_t, ReputationGet)
    QZ_PROPERTY(uint32_t, ContributionGet)  // guild experience gained
    QZ_PROPERTY(uint32_t, RiceGet)          // guild wallet gained
    QZ_PROPERTY(uint32_t, MilityGet)

public:
    QZ_RewardInfo* getRewardInfo() const { return m_reward; }

    // The contribution type block: u16 type id, u8 need type, u32 need value, u32 wallet gain,
    // u32 guild experience gain, then the reward block.
    void read(ReplyReader& reader);

private:
    QZ_RewardInfo* m_reward;
};
