// The lieutenant help window.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the screen is built; it logs its class and arguments.
class QZ_LayerGerAidHelp : public QZ_PlaceholderWindow {
public:
    static QZ_LayerGerAidHelp* create(bool showParent) { return make<QZ_LayerGerAidHelp>("QZ_LayerGerAidHelp", showParent); }
};
