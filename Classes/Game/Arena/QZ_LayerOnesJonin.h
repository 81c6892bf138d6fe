// The cross-server contest's sign-up and preliminaries screen (PvP screen 36).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerOnesJonin : public QZ_PlaceholderWindow {
public:
    static QZ_LayerOnesJonin* create() { return make<QZ_LayerOnesJonin>("QZ_LayerOnesJonin"); }
};
