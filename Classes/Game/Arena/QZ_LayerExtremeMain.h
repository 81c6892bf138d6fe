// The extreme challenge's main screen (PvP screen 47).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerExtremeMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerExtremeMain* create() { return make<QZ_LayerExtremeMain>("QZ_LayerExtremeMain"); }
};
