// The first-recharge window.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the shops subsystem builds the window; it logs its class.
class QZ_LayerFirstRecharge : public QZ_PlaceholderWindow {
public:
    static QZ_LayerFirstRecharge* create() { return make<QZ_LayerFirstRecharge>("QZ_LayerFirstRecharge"); }
};
