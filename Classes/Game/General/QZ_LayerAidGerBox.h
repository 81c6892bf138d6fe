// The lieutenant attribute box screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the screen is built; it logs its class and arguments.
class QZ_LayerAidGerBox : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAidGerBox* create(int index) { return make<QZ_LayerAidGerBox>("QZ_LayerAidGerBox", index); }
};
