/*
 * Supplies the shared contest help screen with this contest's layout, help table and close
 * selector; the inherited initHelp sets it up.
 */
#include "Game/Arena/QZ_LayerEmperorHelp.h"

#include "Game/Arena/KingIds.h"

QZ_LayerEmperorHelp* QZ_LayerEmperorHelp::create() {
    auto* screen = new QZ_LayerEmperorHelp();
    return engine::autoreleasedIfInit(screen, screen->initHelp());
}

QZ_LayerEmperorHelp::QZ_LayerEmperorHelp() : QZ_LayerContestHelp("ccbfiles/gui_kingup_help.ccbi", KingIds::kEmperorHelpTable, "onCloseClick", true) {}
