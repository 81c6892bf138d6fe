// The guild war's pairing and fight screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerUnionWar : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnionWar* create() { return make<QZ_LayerUnionWar>("QZ_LayerUnionWar"); }
};
