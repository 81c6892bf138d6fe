// The cross-server contest's bracket screen (PvP screen 36).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerOnesFight : public QZ_PlaceholderWindow {
public:
    static QZ_LayerOnesFight* create() { return make<QZ_LayerOnesFight>("QZ_LayerOnesFight"); }
};
