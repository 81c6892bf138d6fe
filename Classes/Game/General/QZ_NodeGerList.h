// The general list screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeGerList : public QZ_PlaceholderWindow {
public:
    static QZ_NodeGerList* create(int layerType, int pos, int type) { return make<QZ_NodeGerList>("QZ_NodeGerList", layerType, pos, type); }
};
