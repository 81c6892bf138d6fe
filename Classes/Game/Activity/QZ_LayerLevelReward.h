// The level-reward screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerLevelReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerLevelReward* create() { return make<QZ_LayerLevelReward>("QZ_LayerLevelReward"); }
};
