/*
 * Sets up the shared contest help screen with the king contest's own layout file and rule table.
 */
#include "Game/Arena/QZ_LayerKingHelp.h"

#include "Game/Arena/KingIds.h"

QZ_LayerKingHelp* QZ_LayerKingHelp::create() {
    auto* screen = new QZ_LayerKingHelp();
    return engine::autoreleasedIfInit(screen, screen->initHelp());
}

QZ_LayerKingHelp::QZ_LayerKingHelp() : QZ_LayerContestHelp("ccbfiles/gui_king_help.ccbi", KingIds::kKingHelpTable, "onTodayClick", false) {}
