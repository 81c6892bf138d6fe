// The arena's main screen (PvP screen 41).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerArenaMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerArenaMain* create() { return make<QZ_LayerArenaMain>("QZ_LayerArenaMain"); }
};
