// The guild city battle's map (PvP screen 40).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerCityBattleMap : public QZ_PlaceholderWindow {
public:
    static QZ_LayerCityBattleMap* create() { return make<QZ_LayerCityBattleMap>("QZ_LayerCityBattleMap"); }
};
