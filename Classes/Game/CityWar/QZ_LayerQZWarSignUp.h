// The kingdom war's sign-up screen (PvP screen 42).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerQZWarSignUp : public QZ_PlaceholderWindow {
public:
    static QZ_LayerQZWarSignUp* create() { return make<QZ_LayerQZWarSignUp>("QZ_LayerQZWarSignUp"); }
};
