// One owned item or stack: the player's copy of what the server reports.
#pragma once

#include <array>
#include <cstdint>

#include "Common/QZ_Property.h"
#include "Game/Item/EquipHoleInfo.h"
#include "engine/Ref.h"

// Filled from the item messages and owned by the item manager's bag. itemGerID is the holder's
// uid, 0 in the bag; for reinforcement gear (type 18) the reinforcement position 7 to 9, and for
// a rune (type 38) the line-up position 1 to 9 it is set in.
class ItemData : public engine::Ref {
public:
    static constexpr int kHoleCount = 5;
    using HoleArray = std::array<EquipHoleInfo, kHoleCount>;

    ItemData();

    QZ_PROPERTY(uint64_t, ItemUID)
    QZ_PROPERTY(uint16_t, ItemID)
    QZ_PROPERTY(uint8_t, ItemLevel)
    QZ_PROPERTY(uint8_t, ItemRank)  // tens digit: the tier; units: the "+n"
    QZ_PROPERTY(uint16_t, ItemNumber)
    QZ_PROPERTY(uint64_t, ItemGerID)
    QZ_PROPERTY(uint8_t, ItemPos)  // 1 to 3 equipment, 4 and up treasures, 0 not held
    QZ_PROPERTY(uint32_t, ItemRankOverTim)
    QZ_PROPERTY(bool, ReadyForSell)
    QZ_PROPERTY(uint8_t, ItemType)  // 0 until the bag split copies it from the template
    QZ_PROPERTY(uint16_t, Exp)
    QZ_PROPERTY(int, MaxHoleNum)

public:
    // The five holes, positions 1 to 5 in index order.
    HoleArray& getHoleInfoArray() { return m_holes; }
    const HoleArray& getHoleInfoArray() const { return m_holes; }
    // Puts every hole back to its position, closed and empty.
    void resetHoles();

private:
    HoleArray m_holes;
};
