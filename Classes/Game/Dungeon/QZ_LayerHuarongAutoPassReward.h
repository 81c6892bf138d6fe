// The popup listing what the floors passed automatically brought.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the climb's reward popups are built; it keeps the floor and the morale it
// is given. Its close is to call the lobby's onGetAutoPassReward.
class QZ_LayerHuarongAutoPassReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHuarongAutoPassReward* create() {
        return make<QZ_LayerHuarongAutoPassReward>("QZ_LayerHuarongAutoPassReward");
    }
    void setDungeon(uint32_t floor) { m_dungeon = floor; }
    void setMorale(uint32_t morale) { m_morale = morale; }
    uint32_t getDungeon() const { return m_dungeon; }
    uint32_t getMorale() const { return m_morale; }

private:
    uint32_t m_dungeon = 0;
    uint32_t m_morale = 0;
};
