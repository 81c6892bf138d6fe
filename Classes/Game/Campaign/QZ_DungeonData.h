// One dungeon of a campaign chapter: its table row, stars and fights left today.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made from a chapter's dungeon table and owned by the chapter's dungeon array. Accessor pairs in
// the order of the table's record.
class QZ_DungeonData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_DungeonData)
    bool init() { return true; }

    // Ids rise along the campaign, so a set's frontier is one dungeon id.
    QZ_PROPERTY(uint16_t, ID)
    QZ_PROPERTY(uint16_t, Number)
    // Stars won, 0 to 3.
    QZ_PROPERTY(uint8_t, BestScore)
    // Touchable once this id is below the set's current dungeon.
    QZ_PROPERTY(uint16_t, ActiveNeedPass)
    QZ_PROPERTY(uint16_t, CostEnergy)
    QZ_PROPERTY(uint16_t, LeftTime)
    QZ_PROPERTY(uint16_t, MaxTimes)
    QZ_PROPERTY(uint16_t, General1)
    QZ_PROPERTY(uint16_t, General2)
    QZ_PROPERTY(uint16_t, General3)
    QZ_PROPERTY(uint16_t, General4)
    QZ_PROPERTY(uint16_t, General5)
    QZ_PROPERTY(uint16_t, General6)
    QZ_PROPERTY(int32_t, Coin)
    QZ_PROPERTY(int32_t, ExpRole)
    QZ_PROPERTY(int32_t, ExpGeneral)
    QZ_PROPERTY(uint16_t, DropItem1)
    QZ_PROPERTY(uint16_t, DropItem2)
    QZ_PROPERTY(int32_t, AddMorale)
    // Whether the dungeon's row reacts to touches.
    QZ_PROPERTY(bool, IsCanTouch)
    // The general whose picture stands for the boss.
    QZ_PROPERTY(int32_t, Dungeon_icon)
    QZ_PROPERTY(uint16_t, DungeonLevel)

public:
    QZ_DungeonData() { m_IsCanTouch = true; }

    // One fight less today; never below 0.
    void useOneFight() {
        if (m_LeftTime > 0) --m_LeftTime;
    }
    // n fights less today; never below 0.
    void useFights(uint32_t n) { m_LeftTime = n >= m_LeftTime ? 0 : static_cast<uint16_t>(m_LeftTime - n); }

    std::string name;
    // The table's "boss_postion": which of the six enemy places hold a boss.
    std::string bossPosition;
};
