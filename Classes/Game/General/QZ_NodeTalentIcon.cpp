#include "Game/General/QZ_NodeTalentIcon.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_TalentData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/NodeSearch.h"
#include "engine/SpriteFrameCache.h"

QZ_NodeTalentIcon* QZ_NodeTalentIcon::create(int talent) {
    auto* icon = new QZ_NodeTalentIcon();
    return engine::autoreleasedIfInit(icon, icon->init(talent));
}

QZ_NodeTalentIcon::~QZ_NodeTalentIcon() {
    engine::safeRelease(m_pIcon);
    engine::safeRelease(m_pLevel);
    engine::safeRelease(m_pNodeWarn);
    engine::safeRelease(m_pNodeMask);
    engine::safeRelease(m_pFocus);
}

bool QZ_NodeTalentIcon::init(int talent) {
    if (!QZ_LayerWindow::init()) return false;
    m_talent = talent;
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeTalentIcon::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pIcon", engine::Node*, m_pIcon);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pNodeWarn", engine::Node*, m_pNodeWarn);
    QZ_BIND_MEMBER("m_pNodeMask", engine::Node*, m_pNodeMask);
    QZ_BIND_MEMBER("m_pFocus", engine::Node*, m_pFocus);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTalentIcon::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onUnitClick", QZ_NodeTalentIcon::onUnitClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTalentIcon::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeTalentIcon::onResetWnd() {
    QZ_TalentData* talents = QZ_TalentData::getInstance();
    const stTalentData* talent = talents->getTalentData(m_talent);
    if (!talent) return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    GerDisplay::showFrame(m_pIcon, talent->icon.c_str());
    const uint32_t level = talents->getTalentLevel(m_talent);
    if (m_pLevel) m_pLevel->setString(QZ_Format::fill("%d/%d", level, talent->levels.size()));
    const bool unlocked = talents->isTalentActive(m_talent);
    if (m_pNodeMask) m_pNodeMask->setVisible(!unlocked);
    if (m_pNodeWarn)
        m_pNodeWarn->setVisible(unlocked && level < talent->levels.size() && talents->getEnoughLevelUpCost(m_talent));
}

void QZ_NodeTalentIcon::setSelected(bool selected) {
    if (m_pFocus) m_pFocus->setVisible(selected);
}

void QZ_NodeTalentIcon::onUnitClick(engine::Ref*) {
    if (auto* screen = engine::findAncestor<QZ_LayerTalentMain>(this)) screen->onSelTalent(m_talent);
}
