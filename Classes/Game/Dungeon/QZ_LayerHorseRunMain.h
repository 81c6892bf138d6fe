// The horse-run mini game's entry screen (PvP screen 48).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerHorseRunMain : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHorseRunMain* create() { return make<QZ_LayerHorseRunMain>("QZ_LayerHorseRunMain"); }
};
