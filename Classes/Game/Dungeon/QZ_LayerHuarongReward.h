// The floor-climbing success reward window.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerHuarongReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHuarongReward* create() { return make<QZ_LayerHuarongReward>("QZ_LayerHuarongReward"); }
};
