// The battleship mode's start screen (PvP screen 44).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerBattleShipBegin : public QZ_PlaceholderWindow {
public:
    static QZ_LayerBattleShipBegin* create() { return make<QZ_LayerBattleShipBegin>("QZ_LayerBattleShipBegin"); }
};
