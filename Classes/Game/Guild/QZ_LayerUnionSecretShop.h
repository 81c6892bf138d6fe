// The guild's secret shop.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerUnionSecretShop : public QZ_PlaceholderWindow {
public:
    static QZ_LayerUnionSecretShop* create() { return make<QZ_LayerUnionSecretShop>("QZ_LayerUnionSecretShop"); }
};
