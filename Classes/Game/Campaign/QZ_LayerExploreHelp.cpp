/*
 * Supplies a help screen with its text, which readFirstDes fills from kTable.
 */
#include "Game/Campaign/QZ_LayerExploreHelp.h"

QZ_LayerExploreHelp* QZ_LayerExploreHelp::create() {
    auto* help = new QZ_LayerExploreHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerExploreHelp::loadDetail(std::string& text) { readFirstDes(kTable, text); }
