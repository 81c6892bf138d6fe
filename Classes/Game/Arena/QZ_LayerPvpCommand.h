// The PvP drop-down menu over the command bar.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Log.h"

// TODO: stand-in until its subsystem builds the menu; it logs its class, its opening and closing.
class QZ_LayerPvpCommand : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPvpCommand* create() { return make<QZ_LayerPvpCommand>("QZ_LayerPvpCommand"); }
    void onOpen() { engine::log("QZ_LayerPvpCommand::onOpen"); }
    // Closes the menu and removes it from its parent.
    void onClose() {
        engine::log("QZ_LayerPvpCommand::onClose");
        removeFromParentAndCleanup(true);
    }
};
