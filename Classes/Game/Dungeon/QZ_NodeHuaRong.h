// The floor-climbing dungeon's first screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeHuaRong : public QZ_PlaceholderWindow {
public:
    static QZ_NodeHuaRong* create() { return make<QZ_NodeHuaRong>("QZ_NodeHuaRong"); }
};
