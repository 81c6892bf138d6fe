// The general star-up screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the screen is built; it logs its class and arguments.
class QZ_LayerStarGer : public QZ_PlaceholderWindow {
public:
    static QZ_LayerStarGer* create(unsigned long long gerID) { return make<QZ_LayerStarGer>("QZ_LayerStarGer", gerID); }
};
