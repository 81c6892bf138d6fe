// The charts screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments.
class QZ_LayerCharts : public QZ_PlaceholderWindow {
public:
    static QZ_LayerCharts* create() { return make<QZ_LayerCharts>("QZ_LayerCharts"); }
};
