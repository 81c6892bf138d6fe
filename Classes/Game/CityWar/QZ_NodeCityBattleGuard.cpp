#include "Game/CityWar/QZ_NodeCityBattleGuard.h"

#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

QZ_NodeCityBattleGuard* QZ_NodeCityBattleGuard::create(CB_FighterInfo* guard) {
    auto* row = new QZ_NodeCityBattleGuard();
    return engine::autoreleasedIfInit(row, row->init(guard));
}

QZ_NodeCityBattleGuard::~QZ_NodeCityBattleGuard() {
    engine::safeRelease(m_guard);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pFighterPower);
    engine::safeRelease(m_pHead);
}

bool QZ_NodeCityBattleGuard::init(CB_FighterInfo* guard) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_guard, guard);
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattleGuardlist::kRowLayout, this);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleGuard::onResetWnd() {
    if (!m_guard) return;
    if (m_pHead) {
        m_pHead->removeAllChildren();
        if (QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(m_guard->getTitle())) {
            engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
            frames->addSpriteFramesWithFile("pic_2.plist");
            const char* face = m_guard->getIsMale() ? title->getMFaceFrame() : title->getFFaceFrame();
            if (engine::SpriteFrame* frame = frames->spriteFrameByName(face))
                m_pHead->addChild(engine::Sprite::createWithSpriteFrame(frame));
        }
    }
    if (m_pFighterPower) m_pFighterPower->setString(std::to_string(m_guard->getFightPower()));
    if (m_pName) m_pName->setString(m_guard->getName());
}

bool QZ_NodeCityBattleGuard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pFighterPower", engine::LabelTTF*, m_pFighterPower);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_pHead);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleGuard::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleGuard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
