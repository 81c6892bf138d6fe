#include "Game/Guild/QZ_LayerUnionWarHelp.h"

#include "Common/QZ_XmlReader.h"

QZ_LayerUnionWarHelp* QZ_LayerUnionWarHelp::create() {
    auto* help = new QZ_LayerUnionWarHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerUnionWarHelp::loadDetail(std::string& text) { text = rootDescription(kTable); }

std::string QZ_LayerUnionWarHelp::rootDescription(const char* table) {
    std::string text;
    QZ_XmlDoc doc = QZ_XmlReader::load(table);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return text;
    for (xmlAttr* a = root->properties; a; a = a->next) {
        if (xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>("des")) != 0) continue;
        if (xmlChar* value = xmlNodeListGetString(doc.get(), a->children, 1)) {
            text = reinterpret_cast<const char*>(value);
            xmlFree(value);
        }
        return text;
    }
    return text;
}
