// The PvE drop-down menu over the command bar.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Log.h"

// TODO: stand-in until its subsystem builds the menu; it logs its class, its opening and closing.
class QZ_LayerPveCommand : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPveCommand* create() { return make<QZ_LayerPveCommand>("QZ_LayerPveCommand"); }
    void onOpen() { engine::log("QZ_LayerPveCommand::onOpen"); }
    // Closes the menu and removes it from its parent.
    void onClose() {
        engine::log("QZ_LayerPveCommand::onClose");
        removeFromParentAndCleanup(true);
    }
};
