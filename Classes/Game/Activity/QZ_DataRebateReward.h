// One granted rebate reward: coin, gold and reputation.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;

class QZ_DataRebateReward : public engine::Ref {
    QZ_PROPERTY(uint32_t, Coin)
    QZ_PROPERTY(uint32_t, Gold)
    QZ_PROPERTY(uint32_t, Reputation)

public:
    // Wire form: u32 coin, u32 gold, u32 reputation.
    static constexpr uint32_t kWireBytes = 12;
    // One reward read from the reply, autoreleased; null when it is cut.
    static QZ_DataRebateReward* create(ReplyReader& r);
    // Appends one reward value of type 1 per amount that is not 0: coin (21100), gold (21101),
    // reputation (21102).
    void getRewardTemplateValueArray(engine::Array* values) const;
};
