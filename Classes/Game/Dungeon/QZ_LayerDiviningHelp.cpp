#include "Game/Dungeon/QZ_LayerDiviningHelp.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Dungeon/SideModeIds.h"

QZ_LayerDiviningHelp* QZ_LayerDiviningHelp::create() {
    auto* help = new QZ_LayerDiviningHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

void QZ_LayerDiviningHelp::loadDetail(std::string& text) {
    text.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load(SideModeIds::kDiviningHelpTable);
    if (xmlNode* root = QZ_XmlReader::root(doc)) QZ_XmlAttrCursor::find(root, "des", text);
}
