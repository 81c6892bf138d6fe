/*
 * Hands out an autoreleased help popup whose text comes from the "des" root attribute of kTable.
 */
#include "Game/Item/QZ_LayerSmeltItemHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerSmeltItemHelp* QZ_LayerSmeltItemHelp::create() {
    auto* help = new QZ_LayerSmeltItemHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerSmeltItemHelp::loadDetail(std::string& text) { text = QZ_XmlReader::rootAttribute(kTable, "des"); }
