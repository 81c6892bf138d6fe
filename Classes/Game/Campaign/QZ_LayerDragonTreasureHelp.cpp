/*
 * Fills the common help popup with its own text; closing pops the whole running scene, so inside a
 * shared scene it would take everything else along.
 */
#include "Game/Campaign/QZ_LayerDragonTreasureHelp.h"

#include "Game/Campaign/DragonTreasureIds.h"
#include "engine/Director.h"

QZ_LayerDragonTreasureHelp* QZ_LayerDragonTreasureHelp::create() {
    auto* help = new QZ_LayerDragonTreasureHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerDragonTreasureHelp::loadDetail(std::string& text) { readFirstDes(DragonTreasureIds::kHelpTable, text); }

void QZ_LayerDragonTreasureHelp::onCloseClick(engine::Ref*) { engine::Director::getInstance()->popScene(); }
