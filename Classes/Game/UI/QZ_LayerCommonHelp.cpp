#include "Game/UI/QZ_LayerCommonHelp.h"

#include "Common/QZ_XmlReader.h"
#include "Common/Util.h"
#include "Game/UI/RichBox.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

QZ_LayerCommonHelp::~QZ_LayerCommonHelp() {
    engine::safeRelease(m_richBox);
    engine::safeRelease(m_pNodeDetail);
}

// Reads the layout, puts a rich text box into the detail node and fills it with the subclass's text
// (braces made angle brackets), locked to the node's size: clipped and scrolled by touch. The popup
// holds its own reference on the box, so without a detail node (logged by the binding) the box
// still lives, unshown, as long as the popup.
bool QZ_LayerCommonHelp::init() {
    if (!QZ_LayerWindow::init()) return false;
    if (engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(kLayout, this)) addChild(root);
    if (!m_pNodeDetail) QZ_LayoutBinding::logMissingMember(__FILE__, "onAssignCCBMemberVariable", __LINE__);
    m_richBox = RichBox::create();
    if (!m_richBox) return false;
    m_richBox->retain();
    if (m_pNodeDetail) m_pNodeDetail->addChild(m_richBox);
    std::string text;
    loadDetail(text);
    sRbfContent& content = m_richBox->getRbContent();
    content.text = Util::convertToRbfString(text);
    const engine::Size area = m_pNodeDetail ? m_pNodeDetail->getContentSize() : engine::Size::ZERO;
    content.lockWidth = area.width;
    content.lockHeight = area.height;
    content.isLockHeight = true;
    m_richBox->reparse();
    return true;
}

void QZ_LayerCommonHelp::onCloseClick(engine::Ref*) { popLayer(true); }

bool QZ_LayerCommonHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("m_pNodeDetail", engine::Node*, m_pNodeDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCommonHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerCommonHelp::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCommonHelp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerCommonHelp::readRootDes(const char* table, std::string& text) {
    std::string des = QZ_XmlReader::rootAttribute(table, "des");
    if (!des.empty()) text = des;
}

void QZ_LayerCommonHelp::readFirstDes(const char* table, std::string& text) {
    QZ_XmlDoc doc = QZ_XmlReader::load(table);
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
    engine::log("%s: no help text", table);
}
