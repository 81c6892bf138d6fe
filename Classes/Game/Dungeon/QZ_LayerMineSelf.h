// A mining screen opened from the map.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the mining screens are built; it logs its class.
class QZ_LayerMineSelf : public QZ_PlaceholderWindow {
public:
    static QZ_LayerMineSelf* create() { return make<QZ_LayerMineSelf>("QZ_LayerMineSelf"); }
};
