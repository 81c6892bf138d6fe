// The general shop panel of the adventure map.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeGerShop : public QZ_PlaceholderWindow {
public:
    static QZ_NodeGerShop* create() { return make<QZ_NodeGerShop>("QZ_NodeGerShop"); }
};
