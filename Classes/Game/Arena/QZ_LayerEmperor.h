// The emperor contest's main screen (PvP screen 35).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerEmperor : public QZ_PlaceholderWindow {
public:
    static QZ_LayerEmperor* create() { return make<QZ_LayerEmperor>("QZ_LayerEmperor"); }
};
