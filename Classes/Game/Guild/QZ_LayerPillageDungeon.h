// The guild pillage list of dungeons.
#pragma once

#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Log.h"

// TODO: stand-in until the guild subsystem builds the screen; it logs its class, and the fight
// its rows (dungeon rows of row type 15) ask for.
class QZ_LayerPillageDungeon : public QZ_PlaceholderWindow {
public:
    static QZ_LayerPillageDungeon* create() { return make<QZ_LayerPillageDungeon>("QZ_LayerPillageDungeon"); }
    virtual void onGoBattle(QZ_DungeonData* dungeon) {
        engine::log("QZ_LayerPillageDungeon::onGoBattle %d", dungeon ? dungeon->getID() : 0);
    }
};
