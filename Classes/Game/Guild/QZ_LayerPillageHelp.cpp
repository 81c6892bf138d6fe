/*
 * Fills the common help popup with the garrison rules, read from one attribute of an XML root.
 */
#include "Game/Guild/QZ_LayerPillageHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerPillageHelp* QZ_LayerPillageHelp::create() {
    auto* help = new QZ_LayerPillageHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerPillageHelp::loadDetail(std::string& text) { text = QZ_XmlReader::rootAttribute(kTable, "des"); }
