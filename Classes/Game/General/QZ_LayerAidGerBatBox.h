// The lieutenant batch box screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the screen is built; it logs its class and arguments.
class QZ_LayerAidGerBatBox : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAidGerBatBox* create(int index) { return make<QZ_LayerAidGerBatBox>("QZ_LayerAidGerBatBox", index); }
};
