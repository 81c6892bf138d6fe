/*
 * Builds the contest's rule screen by passing a layout, a help table id and a close selector name
 * to QZ_LayerContestHelp.
 */
#include "Game/Arena/QZ_LayerOnesHelp.h"

#include "Game/Arena/OnesIds.h"

QZ_LayerOnesHelp* QZ_LayerOnesHelp::create() {
    auto* screen = new QZ_LayerOnesHelp();
    return engine::autoreleasedIfInit(screen, screen->initHelp());
}

QZ_LayerOnesHelp::QZ_LayerOnesHelp() : QZ_LayerContestHelp("ccbfiles/gui_kingsever_help.ccbi", OnesIds::kHelpTable, "onCloseClick", true) {}
