// A mining screen opened from the map.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the mining screens are built; it logs its class.
class QZ_LayerMineReport : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMineReport* create() { return make<QZ_LayerMineReport>("QZ_LayerMineReport"); }
};
