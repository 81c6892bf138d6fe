// The kingdom war's map (PvP screen 43).
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the map is built; it logs its class and arguments.
class QZ_LayerQZWarMap : public QZ_PlaceholderWindow {
public:
    static QZ_LayerQZWarMap* create() { return make<QZ_LayerQZWarMap>("QZ_LayerQZWarMap"); }
    // TODO: the report in result mode; logged until the map is built.
    void gotoAllResultView();
};
