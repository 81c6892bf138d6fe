#include "Game/Guild/QZ_LayerUnionWarHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerUnionWarHelp* QZ_LayerUnionWarHelp::create() {
    auto* help = new QZ_LayerUnionWarHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerUnionWarHelp::loadDetail(std::string& text) { text = rootDescription(kTable); }

std::string QZ_LayerUnionWarHelp::rootDescription(const char* table) {
    return QZ_XmlReader::rootAttribute(table, "des");
}
