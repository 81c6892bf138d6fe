/*
 * Builds one list row from an entry whose runtime type decides what is shown. Creation and reset
 * both go through build, which picks the layout, binds it through the base class and then fills in
 * a fight or finishes a separator. The fight is retained, so the report button can still use it
 * after the list has let it go.
 */
#include "Game/Arena/QZ_LayerRpUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"

using namespace KingIds;

QZ_LayerRpUnit* QZ_LayerRpUnit::create(engine::Ref* entry) {
    auto* row = new QZ_LayerRpUnit();
    return engine::autoreleasedIfInit(row, row->init(entry));
}

QZ_LayerRpUnit::~QZ_LayerRpUnit() { engine::safeRelease(m_fight); }

bool QZ_LayerRpUnit::init(engine::Ref* entry) {
    if (!QZ_LayerWindow::init()) return false;
    build(entry);
    return true;
}

void QZ_LayerRpUnit::reset(engine::Ref* entry) {
    // The old children go first, then the references to them held in members, and only then are
    // new nodes bound; releasing after build would drop the new ones.
    removeAllChildrenWithCleanup(true);
    releaseMembers();
    build(entry);
}

void QZ_LayerRpUnit::build(engine::Ref* entry) {
    // A null entry fails both casts: it gets the layout chosen for a null separator, and no fight
    // data is filled in.
    auto* separator = dynamic_cast<QZ_KingFightUnitDescrible*>(entry);
    QZ_LayoutFile::readInto(this, layoutOf(separator), this, m_manager);
    if (auto* fight = separator ? nullptr : dynamic_cast<QZ_KingFightUnit*>(entry)) structData(fight, m_manager);
    finishRow(separator);
}

bool QZ_LayerRpUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(KingReplayRow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRpUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerRpUnit::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onClickReport", QZ_LayerRpUnit::onClickReport);
    return nullptr;
}

void QZ_LayerRpUnit::structData(QZ_KingFightUnit* fight, engine::LayoutAnimationManager* manager) {
    if (!fight) return;
    showFight(QZ_Format::fillKey("10000589", fight->getFirstName(), fight->getSecondName()),
              QZ_Format::fillKey("10000590", fight->getWinnerName()), fight->getIsNew(), manager);
    engine::assignRetained(m_fight, fight);
    // The flag is cleared after showFight has read it. It lives in the fight and not in the row,
    // so a row rebuilt for the same fight does not play the timeline again.
    fight->setIsNew(false);
}

// Asks for the fight's replay; the fight becomes the manager's current replay unit.
void QZ_LayerRpUnit::onClickReport(engine::Ref*, unsigned int) {
    // A row created for a separator or without an entry has no fight, so a press there sends
    // nothing.
    if (!m_fight) return;
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_KingDataManager* king = QZ_KingDataManager::getInstance();
    king->cs_king_replay(m_fight->getFightReplayUID());
    king->setCurReplayUnit(m_fight);
}
