// The own guild's screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerGuildMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGuildMain* create() { return make<QZ_LayerGuildMain>("QZ_LayerGuildMain"); }
};
