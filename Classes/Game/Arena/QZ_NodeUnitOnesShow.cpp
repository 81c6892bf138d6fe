/*
 * Builds a list row in one of two looks, chosen by the kind given at creation. Both public create
 * forms end in the same init, which reads the layout for that kind and then writes the texts into
 * the labels it bound. The row's height for a list comes from the layout's size node.
 */
#include "Game/Arena/QZ_NodeUnitOnesShow.h"

#include "Game/Arena/OnesIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeUnitOnesShow* QZ_NodeUnitOnesShow::create(uint8_t kind, const std::string& text) {
    auto* row = new QZ_NodeUnitOnesShow();
    // The null pointer says that there is no second name, which keeps this case apart from an
    // empty second name.
    return engine::autoreleasedIfInit(row, row->init(kind, text, nullptr));
}

QZ_NodeUnitOnesShow* QZ_NodeUnitOnesShow::create(uint8_t kind, const std::string& text, const std::string& second) {
    auto* row = new QZ_NodeUnitOnesShow();
    return engine::autoreleasedIfInit(row, row->init(kind, text, &second));
}

QZ_NodeUnitOnesShow::~QZ_NodeUnitOnesShow() {
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_pLabelDes);
    engine::safeRelease(m_pLabelDes2);
}

// The kind is compared with 1 and 0 only. Another value still gives a valid row, but with no
// layout read its labels stay null and its size is empty.
bool QZ_NodeUnitOnesShow::init(uint8_t kind, const std::string& text, const std::string* second) {
    if (!QZ_LayerWindow::init()) return false;
    if (kind == 1) {
        QZ_LayoutFile::readInto(this, OnesIds::kShowHeaderLayout, this);
        if (m_pLabelDes) m_pLabelDes->setString(text);
    } else if (kind == 0) {
        QZ_LayoutFile::readInto(this, OnesIds::kShowNamesLayout, this);
        if (m_pLabelDes) m_pLabelDes->setString(text);
        // With one name the second label is left untouched and keeps what the layout put there.
        if (second && m_pLabelDes2) m_pLabelDes2->setString(*second);
    }
    return true;
}

bool QZ_NodeUnitOnesShow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pLabelDes", engine::LabelTTF*, m_pLabelDes);
    QZ_BIND_MEMBER("m_pLabelDes2", engine::LabelTTF*, m_pLabelDes2);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnitOnesShow::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeUnitOnesShow::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeUnitOnesShow::getNodeSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }
