// The mining screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerMining : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMining* create() { return make<QZ_LayerMining>("QZ_LayerMining"); }
};
