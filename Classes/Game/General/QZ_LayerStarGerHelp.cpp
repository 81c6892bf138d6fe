/*
 * Creates the star rules popup and supplies its text through the loadDetail override.
 */
#include "Game/General/QZ_LayerStarGerHelp.h"

QZ_LayerStarGerHelp* QZ_LayerStarGerHelp::create() {
    auto* help = new QZ_LayerStarGerHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerStarGerHelp::loadDetail(std::string& text) { readFirstDes(kTable, text); }
