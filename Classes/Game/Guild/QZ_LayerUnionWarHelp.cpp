/*
 * Builds the guild war's help popup and fills its text from one attribute of an XML root.
 */
#include "Game/Guild/QZ_LayerUnionWarHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerUnionWarHelp* QZ_LayerUnionWarHelp::create() {
    auto* help = new QZ_LayerUnionWarHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerUnionWarHelp::loadDetail(std::string& text) { text = QZ_XmlReader::rootAttribute(kTable, "des"); }
