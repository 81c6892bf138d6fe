// The one-key quick-pass dialog: the floor that can be reached and the start.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the quick pass is built; it keeps the floor it is given.
class QZ_LayerHuarongQuick : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHuarongQuick* create() { return make<QZ_LayerHuarongQuick>("QZ_LayerHuarongQuick"); }
    void setCanReachLevel(uint32_t floor) { m_floor = floor; }
    uint32_t getCanReachLevel() const { return m_floor; }

private:
    uint32_t m_floor = 0;
};
