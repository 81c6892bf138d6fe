// The daily reward window.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerDailyReward : public QZ_PlaceholderWindow {
public:
    static QZ_LayerDailyReward* create() { return make<QZ_LayerDailyReward>("QZ_LayerDailyReward"); }
};
