// What the rows of the level and power rankings share: the place, the role name and two reward
// slots filled from the row's reward block.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Ref.h"

class ReplyReader;

class QZ_RankMatchUnit : public engine::Ref {
public:
    // u64 quantity, u8 place, u16 empty name, the smallest reward block.
    static constexpr uint32_t kMinWireBytes = 8 + 1 + 2 + 24;
    static constexpr int kSlots = 2;

    ~QZ_RankMatchUnit() override;

    QZ_PROPERTY(uint8_t, RankNum)

public:
    const std::string& getRoleName() const { return m_roleName; }
    void setRoleName(const std::string& name) { m_roleName = name; }
    // Slot 0 or 1; a slot at number 0 holds no reward. Null for another index.
    RewardTempleteValue* getRewardByIndex(int index) const;

protected:
    QZ_RankMatchUnit();
    // After the quantity: u8 place, string name, reward block. The slots take, in this order, the
    // coin (21100), role experience (21103), general experience (21104), gold (21101), reputation
    // (21102) that are not 0, each item, each general (number 1), until both are filled; the whole
    // block is read. False when the row is cut.
    bool readRest(ReplyReader& r);

private:
    std::string m_roleName;
    RewardTempleteValue* m_rewards[kSlots];
};
