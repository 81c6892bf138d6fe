// The red cliff battle map (PvP screen 46).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerRedChiffMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerRedChiffMain* create() { return make<QZ_LayerRedChiffMain>("QZ_LayerRedChiffMain"); }
};
