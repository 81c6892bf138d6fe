// The Changban dungeon's screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerChangban : public QZ_PlaceholderWindow {
public:
    static QZ_LayerChangban* create() { return make<QZ_LayerChangban>("QZ_LayerChangban"); }
};
