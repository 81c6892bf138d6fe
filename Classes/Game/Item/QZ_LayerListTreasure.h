// The treasure list screen.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen; it logs its class and arguments. Here:
// the reset button of its first row.
class QZ_LayerListTreasure : public QZ_PlaceholderWindow {
public:
    static QZ_LayerListTreasure* create(int type) { return make<QZ_LayerListTreasure>("QZ_LayerListTreasure", type); }

    // Pushes the treasure reset screen with the bag hidden.
    void onRecastClicked();
};
