/*
 * Builds the help popup and supplies its text: loadDetail overwrites the string it is given with
 * one table attribute.
 */
#include "Game/Dungeon/QZ_LayerDiviningHelp.h"

#include "Common/QZ_XmlReader.h"
#include "Game/Dungeon/SideModeIds.h"

QZ_LayerDiviningHelp* QZ_LayerDiviningHelp::create() {
    auto* help = new QZ_LayerDiviningHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerDiviningHelp::loadDetail(std::string& text) {
    text = QZ_XmlReader::rootAttribute(SideModeIds::kDiviningHelpTable, "des");
}
