// The horse-run mini game's race screen (PvP screen 49).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerHorseRun : public QZ_PlaceholderWindow {
public:
    static QZ_LayerHorseRun* create() { return make<QZ_LayerHorseRun>("QZ_LayerHorseRun"); }
};
