// What the floors passed automatically brought, shown by the lobby before a run.
#pragma once

#include <cstdint>

#include "Game/Dungeon/QZ_LayerHuarongRewardList.h"

// Lists the climb record's automatic-pass rewards (left in place).
class QZ_LayerHuarongAutoPassReward : public QZ_LayerHuarongRewardList {
public:
    static QZ_LayerHuarongAutoPassReward* create();
    void setDungeon(uint32_t floor) { m_dungeon = floor; setDungeonText(floor); }
    void setMorale(uint32_t morale) { m_morale = morale; setMoraleText(morale); }
    uint32_t getDungeon() const { return m_dungeon; }
    uint32_t getMorale() const { return m_morale; }

protected:
    // Either way the lobby below enters the run.
    void leave(bool confirmed) override;

private:
    QZ_LayerHuarongAutoPassReward() = default;
    uint32_t m_dungeon = 0;
    uint32_t m_morale = 0;
};
