// The adventure map with its encounters.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerAdventure : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAdventure* create(bool isFirst) { return make<QZ_LayerAdventure>("QZ_LayerAdventure", isFirst); }
};
