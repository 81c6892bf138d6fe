#include "Game/General/QZ_NodeTalentTreeItem.h"

#include "Common/QZ_TextMgr.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}
}  // namespace

QZ_NodeTalentTreeItem* QZ_NodeTalentTreeItem::create(int tree) {
    auto* tab = new QZ_NodeTalentTreeItem();
    return engine::autoreleasedIfInit(tab, tab->init(tree));
}

QZ_NodeTalentTreeItem::~QZ_NodeTalentTreeItem() {
    engine::safeRelease(m_normalFrame);
    engine::safeRelease(m_selectedFrame);
    engine::safeRelease(m_pTalentButton);
    engine::safeRelease(m_pTalentName);
    engine::safeRelease(m_pCellSize);
}

bool QZ_NodeTalentTreeItem::init(int tree) {
    if (!QZ_LayerWindow::init()) return false;
    m_tree = tree;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pTalentButton) {
        engine::assignRetained(m_normalFrame, frameOf(m_pTalentButton->getNormalImage()));
        engine::assignRetained(m_selectedFrame, frameOf(m_pTalentButton->getSelectedImage()));
    }
    onResetWnd();
    return true;
}

bool QZ_NodeTalentTreeItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTalentButton", engine::MenuItemImage*, m_pTalentButton);
    QZ_BIND_MEMBER("m_pTalentName", engine::LabelTTF*, m_pTalentName);
    QZ_BIND_MEMBER("m_pCellSize", engine::Node*, m_pCellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTalentTreeItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onTalentClick", QZ_NodeTalentTreeItem::onTalentClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTalentTreeItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeTalentTreeItem::onResetWnd() {
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    const stTalentTreeData* tree = talents->getTalentTreeData(m_tree);
    if (!tree || !m_pTalentName) return;
    m_pTalentName->setString(talents->isTreeActive(m_tree) ? tree->name : QZ_TextMgr::getText("70000280"));
}

void QZ_NodeTalentTreeItem::setSelected(bool selected) {
    m_selected = selected;
    engine::SpriteFrame* frame = selected ? m_selectedFrame : m_normalFrame;
    if (!m_pTalentButton || !frame) return;
    if (auto* normal = dynamic_cast<engine::Sprite*>(m_pTalentButton->getNormalImage())) normal->setDisplayFrame(frame);
}

void QZ_NodeTalentTreeItem::onTalentClick(engine::Ref*) {
    if (auto* screen = engine::findAncestor<QZ_LayerTalentMain>(this)) {
        if (QZ_TalentData::getInstance()->isTreeActive(m_tree))
            screen->onSelTree(m_tree);
        else
            screen->onTalentTreeOpen(m_tree);
    }
}
