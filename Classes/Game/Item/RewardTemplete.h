// One row of a reward table: an id (a title, a level or a guild level) and its rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Ref.h"

// Owns its values (one reference each), in file order.
class RewardTemplete : public engine::Ref {
public:
    ~RewardTemplete() override;

    QZ_PROPERTY(uint8_t, ID)

public:
    const std::vector<RewardTempleteValue*>& getRewardValues() const { return m_values; }
    // Retains the value.
    void addRewardValue(RewardTempleteValue* value);

private:
    std::vector<RewardTempleteValue*> m_values;
};
