// The mysterious shop panel of the adventure map.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_NodeSteriousShop : public QZ_PlaceholderWindow {
public:
    static QZ_NodeSteriousShop* create() { return make<QZ_NodeSteriousShop>("QZ_NodeSteriousShop"); }
};
