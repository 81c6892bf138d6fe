#include "Game/Arena/QZ_LayerRpUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

using namespace KingIds;

QZ_LayerRpUnit* QZ_LayerRpUnit::create(engine::Ref* entry) {
    auto* row = new QZ_LayerRpUnit();
    return engine::autoreleasedIfInit(row, row->init(entry));
}

QZ_LayerRpUnit::~QZ_LayerRpUnit() {
    releaseMembers();
    engine::safeRelease(m_fight);
}

void QZ_LayerRpUnit::releaseMembers() {
    engine::safeRelease(m_manager);
    engine::safeRelease(m_pFighter);
    engine::safeRelease(m_pWiner);
    engine::safeRelease(m_pLabelWait);
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_pControl);
}

bool QZ_LayerRpUnit::init(engine::Ref* entry) {
    if (!QZ_LayerWindow::init()) return false;
    build(entry);
    return true;
}

void QZ_LayerRpUnit::reset(engine::Ref* entry) {
    removeAllChildrenWithCleanup(true);
    releaseMembers();
    build(entry);
}

void QZ_LayerRpUnit::build(engine::Ref* entry) {
    auto* separator = dynamic_cast<QZ_KingFightUnitDescrible*>(entry);
    if (separator) {
        std::string file = QZ_Format::fill(kRpUnitTypedLayout, static_cast<int>(separator->getType()));
        QZ_LayoutFile::readInto(this, file, this, m_manager);
        if (m_pFighter) m_pFighter->setString(separator->getDescrible());
    } else {
        QZ_LayoutFile::readInto(this, kRpUnitLayout, this, m_manager);
        if (auto* fight = dynamic_cast<QZ_KingFightUnit*>(entry)) structData(fight, m_manager);
    }
    if (m_pControl) m_pControl->setSwallowsTouches(false);
}

bool QZ_LayerRpUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighter", engine::LabelTTF*, m_pFighter);
    QZ_BIND_MEMBER("m_pWiner", engine::LabelTTF*, m_pWiner);
    QZ_BIND_MEMBER("m_pLabelWait", engine::LabelTTF*, m_pLabelWait);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pControl", engine::Control*, m_pControl);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRpUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerRpUnit::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onClickReport", QZ_LayerRpUnit::onClickReport);
    return nullptr;
}

engine::Size QZ_LayerRpUnit::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

void QZ_LayerRpUnit::structData(QZ_KingFightUnit* fight, engine::LayoutAnimationManager* manager) {
    if (!fight) return;
    if (m_pFighter) m_pFighter->setString(QZ_Format::fillKey("10000589", fight->getFirstName(), fight->getSecondName()));
    if (m_pWiner) m_pWiner->setString(QZ_Format::fillKey("10000590", fight->getWinnerName()));
    engine::assignRetained(m_fight, fight);
    if (fight->getIsNew()) {
        if (manager) manager->runAnimationsForSequenceNamed(kTimeline);
        fight->setIsNew(false);
    } else {
        if (m_pLabelWait) m_pLabelWait->setVisible(false);
        if (m_pWiner) m_pWiner->setVisible(true);
    }
}

// Asks for the fight's replay; the fight becomes the manager's current replay unit.
void QZ_LayerRpUnit::onClickReport(engine::Ref*, unsigned int) {
    if (!m_fight) return;
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_KingDataManager* king = QZ_KingDataManager::getInstance();
    king->cs_king_replay(m_fight->getFightReplayUID());
    king->setCurReplayUnit(m_fight);
}
