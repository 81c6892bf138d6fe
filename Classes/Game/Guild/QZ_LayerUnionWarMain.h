// The guild war's main screen of the fighters.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerUnionWarMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnionWarMain* create() { return make<QZ_LayerUnionWarMain>("QZ_LayerUnionWarMain"); }
};
