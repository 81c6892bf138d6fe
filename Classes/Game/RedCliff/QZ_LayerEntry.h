// The waiting screen before a battleship battle begins (PvP screen 45).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerEntry : public QZ_PlaceholderWindow {
public:
    static QZ_LayerEntry* create() { return make<QZ_LayerEntry>("QZ_LayerEntry"); }
};
