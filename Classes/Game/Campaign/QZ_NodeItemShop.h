// The item shop panel of the adventure map.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeItemShop : public QZ_PlaceholderWindow {
public:
    static QZ_NodeItemShop* create() { return make<QZ_NodeItemShop>("QZ_NodeItemShop"); }
};
