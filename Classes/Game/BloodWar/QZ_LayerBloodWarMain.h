// The blood war's main screen (PvP screen 50).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerBloodWarMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerBloodWarMain* create() { return make<QZ_LayerBloodWarMain>("QZ_LayerBloodWarMain"); }
};
