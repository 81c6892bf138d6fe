/*
 * Hands out an autoreleased help popup; loadDetail() overwrites the caller's text with the table's
 * root attribute.
 */
#include "Game/Item/QZ_LayerSmeltProduceHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerSmeltProduceHelp* QZ_LayerSmeltProduceHelp::create() {
    auto* help = new QZ_LayerSmeltProduceHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerSmeltProduceHelp::loadDetail(std::string& text) { text = QZ_XmlReader::rootAttribute(kTable, "des"); }
