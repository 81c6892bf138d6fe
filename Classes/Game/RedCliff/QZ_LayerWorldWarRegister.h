// The world war's sign-up screen (PvP screen 38).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerWorldWarRegister : public QZ_PlaceholderWindow {
public:
    static QZ_LayerWorldWarRegister* create() { return make<QZ_LayerWorldWarRegister>("QZ_LayerWorldWarRegister"); }
};
