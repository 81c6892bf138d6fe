// The second world boss's panel.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeNanMan : public QZ_PlaceholderWindow {
public:
    static QZ_NodeNanMan* create() { return make<QZ_NodeNanMan>("QZ_NodeNanMan"); }
};
