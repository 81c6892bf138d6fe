// The online-reward popup.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerOnlineReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerOnlineReward* create() { return make<QZ_LayerOnlineReward>("QZ_LayerOnlineReward"); }
};
