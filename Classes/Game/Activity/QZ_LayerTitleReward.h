// The title-reward screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerTitleReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerTitleReward* create() { return make<QZ_LayerTitleReward>("QZ_LayerTitleReward"); }
};
