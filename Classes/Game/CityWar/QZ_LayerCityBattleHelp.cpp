/*
 * Opens the shared help popup with the text of one root attribute from the city battle table.
 */
#include "Game/CityWar/QZ_LayerCityBattleHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerCityBattleHelp* QZ_LayerCityBattleHelp::create() {
    auto* help = new QZ_LayerCityBattleHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerCityBattleHelp::loadDetail(std::string& text) { text = QZ_XmlReader::rootAttribute(kTable, "des"); }
