// The general-letters screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerGerLetters : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerLetters* create() { return make<QZ_LayerGerLetters>("QZ_LayerGerLetters"); }
};
