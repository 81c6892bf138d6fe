// The kingdom war's map (PvP screen 43).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerQZWarMap : public QZ_PlaceholderWindow {
public:
    static QZ_LayerQZWarMap* create() { return make<QZ_LayerQZWarMap>("QZ_LayerQZWarMap"); }
};
