// The personal reward of one way to contribute to the guild.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;

// Amounts and two owned lists: QZ_ItemView entries and QZ_GerView entries, in wire order.
class QZ_RewardInfo : public engine::Ref {
public:
    QZ_RewardInfo();
    ~QZ_RewardInfo() override;

    QZ_PROPERTY(uint32_t, CoinValeu)
    QZ_PROPERTY(uint32_t, RoleExp)
    QZ_PROPERTY(uint32_t, GerExp)
    QZ_PROPERTY(uint32_t, GoldValue)
    QZ_PROPERTY(uint32_t, ReputationValue)

public:
    engine::Array* getItemList() const { return m_items; }
    engine::Array* getGerList() const { return m_gers; }

    // The reward block: u32 coin, u32 role experience, u32 general experience, u32 gold, u32
    // reputation; u16 n, n x (u16 item type id, u8 level, u8 rank, u16 count); u16 m, m x (u16
    // quality, u16 level, u16 general type id). Both counts bounded by the bytes left.
    void read(ReplyReader& reader);
    // The count of the first item of that type id, 0 when there is none.
    uint16_t firstItemCount(uint16_t typeId) const;

private:
    engine::Array* m_items;
    engine::Array* m_gers;
};
