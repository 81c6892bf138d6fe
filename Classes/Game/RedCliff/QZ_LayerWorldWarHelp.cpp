#include "Game/RedCliff/QZ_LayerWorldWarHelp.h"

#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

QZ_LayerWorldWarHelp* QZ_LayerWorldWarHelp::create() {
    auto* help = new QZ_LayerWorldWarHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerWorldWarHelp::loadDetail(std::string& text) {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTable);
    if (xmlNode* root = QZ_XmlReader::root(doc)) {
        for (xmlNode* n = root->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>("des")) != 0) continue;
            if (xmlChar* value = xmlNodeGetContent(n)) {
                text = reinterpret_cast<const char*>(value);
                xmlFree(value);
            }
            return;
        }
    }
    engine::log("%s: no help text", kTable);
}
