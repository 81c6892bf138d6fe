// The lucky-draw box shop page.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the box shop is built; it logs its class.
class QZ_LayerShopBox : public QZ_PlaceholderWindow {
public:
    static QZ_LayerShopBox* create() { return make<QZ_LayerShopBox>("QZ_LayerShopBox"); }
};
