/*
 * Supplies the second boss's layouts, keys and limits to the shared panel, which does the work.
 */
#include "Game/Dungeon/QZ_NodeNanMan.h"

#include "Game/Dungeon/EventIds.h"

// Values are matched to the fields by position, so keep their order. The base panel stores this
// object's address.
const QZ_BossTwin QZ_NodeNanMan::kTwin = {
    EventIds::kSecondBoss,
    EventIds::kSecondBossBlock,
    "ccbfiles/gui_main_nanman.ccbi",
    "ccbfiles/obj_nanman_boss.ccbi",
    "ccbfiles/obj_nanman_addbuff.ccbi",
    "ccbfiles/gui_nanman_addbuff.ccbi",
    "ccbfiles/gui_nanman_addbuffreinforcements.ccbi",
    EventIds::kAutoSecondBossKey,
    true,
    10,
    "10000787",
    30.0f,
    10,
    111,
    EventIds::kFightTypeSecondBoss,
    "70000150",
    "10000784",
};

QZ_NodeNanMan* QZ_NodeNanMan::create() {
    auto* panel = new QZ_NodeNanMan();
    return engine::autoreleasedIfInit(panel, panel->init());
}
