/*
 * Shows a contest's rules as rich text, with the layout, text table, closing selector and refresh
 * flag chosen by the derived screen. initHelp reads the layout, loads the text, turns its braces
 * into tags and only then has the box parse it. The order matters because parsing works on the
 * content as it stands at that moment.
 */
#include "Game/Arena/QZ_LayerContestHelp.h"

#include <algorithm>

#include "Common/QZ_XmlReader.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"

// The three strings are kept as pointers and not copied, so they must live as long as the screen;
// string literals do.
QZ_LayerContestHelp::QZ_LayerContestHelp(const char* layout, const char* table, const char* closeSelector, bool refreshParent)
    : m_layout(layout), m_table(table), m_closeSelector(closeSelector), m_refreshParent(refreshParent) {}

QZ_LayerContestHelp::~QZ_LayerContestHelp() {
    engine::safeRelease(m_richBox);
    engine::safeRelease(m_pNodeDetail);
}

bool QZ_LayerContestHelp::initHelp() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, m_layout, this);
    m_richBox = RichBox::create();
    // The extra reference keeps getRichBox valid even when the layout has no detail node to hold
    // the box.
    m_richBox->retain();
    if (m_pNodeDetail) m_pNodeDetail->addChild(m_richBox);
    sRbfContent& content = m_richBox->getRbContent();
    loadDetail(content.text);
    // A raw "<" is not allowed inside an XML attribute, so the table writes tags with braces:
    // "{x}" becomes "<x>". Every brace is replaced, so the text cannot show a literal one.
    std::replace(content.text.begin(), content.text.end(), '{', '<');
    std::replace(content.text.begin(), content.text.end(), '}', '>');
    if (m_pNodeDetail) {
        // The box takes the detail node's size; without that node the content keeps its own width
        // and height.
        content.lockWidth = m_pNodeDetail->getContentSize().width;
        content.lockHeight = m_pNodeDetail->getContentSize().height;
    }
    content.isLockHeight = true;
    // Needed because text and sizes were changed directly in the content; it has to follow the
    // last of these changes.
    m_richBox->reparse();
    setTouchEnabled(true);
    return true;
}

void QZ_LayerContestHelp::loadDetail(std::string& text) const {
    QZ_XmlDoc doc = QZ_XmlReader::load(m_table);
    const xmlNode* root = QZ_XmlReader::root(doc);
    // A table that gives no root leaves text as the caller passed it. doc must stay in scope
    // during the loop, since root points into it.
    if (!root) return;
    for (const xmlAttr* a = root->properties; a; a = a->next) {
        if (!a->name || std::string(reinterpret_cast<const char*>(a->name)) != "des") continue;
        // An attribute begins with the same fields as a node in libxml2, which is what makes the
        // cast work. The returned string is a copy owned by the caller, hence the xmlFree after it
        // has been copied into text.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
        text = value ? reinterpret_cast<const char*>(value) : "";
        if (value) xmlFree(value);
        return;
    }
}

bool QZ_LayerContestHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeDetail", engine::Node*, m_pNodeDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerContestHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    // The selector name comes from the constructor, so each contest's layout can name its close
    // button differently.
    QZ_BIND_MENU(m_closeSelector, QZ_LayerContestHelp::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerContestHelp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_LayerContestHelp::onCloseClick(engine::Ref*) { popLayer(m_refreshParent); }
