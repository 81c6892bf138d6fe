// The three-versus-three event's main screen (PvP screen 33).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerThreeVsThree : public QZ_PlaceholderWindow {
public:
    static QZ_LayerThreeVsThree* create() { return make<QZ_LayerThreeVsThree>("QZ_LayerThreeVsThree"); }
};
