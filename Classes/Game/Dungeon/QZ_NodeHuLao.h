// The first world boss's panel.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeHuLao : public QZ_PlaceholderWindow {
public:
    static QZ_NodeHuLao* create() { return make<QZ_NodeHuLao>("QZ_NodeHuLao"); }
};
