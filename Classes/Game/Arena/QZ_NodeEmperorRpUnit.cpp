/*
 * Builds a replay list row from a generic Ref whose dynamic type decides the form: a separator
 * with its own layout, or a fight with names and winner. The base row supplies the layout choice,
 * the fight texts and the finishing step. A fight is retained so that the report button can later
 * request its replay.
 */
#include "Game/Arena/QZ_NodeEmperorRpUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"

using namespace KingIds;

QZ_NodeEmperorRpUnit* QZ_NodeEmperorRpUnit::create(engine::Ref* record) {
    auto* row = new QZ_NodeEmperorRpUnit();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeEmperorRpUnit::~QZ_NodeEmperorRpUnit() { engine::safeRelease(m_record); }

bool QZ_NodeEmperorRpUnit::init(engine::Ref* record) {
    if (!QZ_LayerWindow::init()) return false;
    // Stays null for a fight and for a missing record alike, so both get the layout layoutOf picks
    // for null.
    auto* separator = dynamic_cast<QZ_KingFightUnitDescrible*>(record);
    QZ_LayoutFile::readInto(this, layoutOf(separator), this, m_manager);
    // Runs after readInto, since it hands on the animation manager that call was given, and writes
    // to nodes the layout has bound. A separator skips it, so m_record stays null and its report
    // click does nothing.
    if (auto* fight = separator ? nullptr : dynamic_cast<QZ_EmperorLiveData*>(record)) structData(fight, m_manager);
    finishRow(separator);
    return true;
}

bool QZ_NodeEmperorRpUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(KingReplayRow);
    return false;
}

engine::SEL_MenuHandler QZ_NodeEmperorRpUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeEmperorRpUnit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onClickReport", QZ_NodeEmperorRpUnit::onClickReport);
    return nullptr;
}

void QZ_NodeEmperorRpUnit::structData(QZ_EmperorLiveData* record, engine::LayoutAnimationManager* manager) {
    if (!record) return;
    showFight(QZ_Format::fillKey("10000252", record->getFirstName(), record->getSecondName()),
              QZ_Format::fillKey("10000253", record->getWinnerName()), record->getIsNew(), manager);
    engine::assignRetained(m_record, record);
    // Cleared only after showFight has received the flag. Another row built later from the same
    // record then finds it no longer new.
    record->setIsNew(false);
}

// Asks for the fight's replay; the fight becomes the manager's current replay record.
void QZ_NodeEmperorRpUnit::onClickReport(engine::Ref*, unsigned int) {
    if (!m_record) return;
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_EmperorDataManager* emperor = QZ_EmperorDataManager::getInstance();
    // The current record is set before the request goes out, so it is in place by the time a reply
    // arrives.
    emperor->setCurReplayRecord(m_record);
    emperor->cs_emperor_get_replay(m_record->getFightReplayUID());
}
