/*
 * Supplies the mining rules to the common help popup, which gets its text through loadDetail.
 */
#include "Game/Dungeon/QZ_LayerMineHelp.h"

#include "Game/Dungeon/MiningIds.h"

QZ_LayerMineHelp* QZ_LayerMineHelp::create() {
    auto* help = new QZ_LayerMineHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerMineHelp::loadDetail(std::string& text) { readRootDes(MiningIds::kHelpTable, text); }
