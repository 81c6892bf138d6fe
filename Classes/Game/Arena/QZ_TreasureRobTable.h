// The treasure scramble's rob screen (PvP screen 32).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_TreasureRobTable : public QZ_PlaceholderWindow {
public:
    static QZ_TreasureRobTable* create() { return make<QZ_TreasureRobTable>("QZ_TreasureRobTable"); }
};
