/*
 * Builds the terrace help popup, which reads its text from the plan table whenever loadDetail is
 * called.
 */
#include "Game/Dungeon/QZ_LayerTerraceHelp.h"

#include "Game/Dungeon/TerraceIds.h"

QZ_LayerTerraceHelp* QZ_LayerTerraceHelp::create() {
    auto* help = new QZ_LayerTerraceHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerTerraceHelp::loadDetail(std::string& text) { readRootDes(TerraceIds::kPlanTable, text); }
