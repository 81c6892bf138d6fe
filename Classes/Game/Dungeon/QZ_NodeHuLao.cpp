/*
 * Supplies the table of layouts, text keys and numbers with which the shared boss panel becomes
 * the first boss's.
 */
#include "Game/Dungeon/QZ_NodeHuLao.h"

#include "Game/Dungeon/EventIds.h"

// The values are positional: their order must follow the field order of QZ_BossTwin.
const QZ_BossTwin QZ_NodeHuLao::kTwin = {
    EventIds::kFirstBoss,
    EventIds::kFirstBossBlock,
    "ccbfiles/gui_main_hulao.ccbi",
    "ccbfiles/obj_hulao_boss.ccbi",
    "ccbfiles/obj_hulao_addbuff.ccbi",
    "ccbfiles/gui_hulao_addbuff.ccbi",
    nullptr,
    EventIds::kAutoFirstBossKey,
    false,
    9,
    "10000829",
    15.0f,
    9,
    110,
    EventIds::kFightTypeFirstBoss,
    "70000149",
    "10000826",
};

QZ_NodeHuLao* QZ_NodeHuLao::create() {
    auto* panel = new QZ_NodeHuLao();
    return engine::autoreleasedIfInit(panel, panel->init());
}
