// The floor-climbing dungeon's screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerHuaRong : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHuaRong* create() { return make<QZ_LayerHuaRong>("QZ_LayerHuaRong"); }
};
