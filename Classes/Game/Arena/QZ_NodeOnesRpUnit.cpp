/*
 * Builds a list row from whatever element it is given, and the element's runtime type picks the
 * layout: a header object gets a layout numbered by its type, everything else the plain match
 * layout. Reading the layout calls back into the binding methods, which fill the label pointers,
 * so texts can be set only after that. A match is then retained for the replay click, which hands
 * both names and the first fight's id to the shared QZ_OnesData.
 */
#include "Game/Arena/QZ_NodeOnesRpUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

using namespace OnesIds;

QZ_NodeOnesRpUnit* QZ_NodeOnesRpUnit::create(engine::Ref* element) {
    auto* row = new QZ_NodeOnesRpUnit();
    return engine::autoreleasedIfInit(row, row->init(element));
}

QZ_NodeOnesRpUnit::~QZ_NodeOnesRpUnit() {
    engine::safeRelease(m_manager);
    engine::safeRelease(m_pFighter);
    engine::safeRelease(m_pWiner);
    engine::safeRelease(m_pLabelWait);
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_record);
}

bool QZ_NodeOnesRpUnit::init(engine::Ref* element) {
    if (!QZ_LayerWindow::init()) return false;
    // A header leaves m_record null, so a click on such a row ends at the first test in
    // onClickReport.
    if (auto* header = dynamic_cast<QZ_KingFightUnitDescrible*>(element)) {
        QZ_LayoutFile::readInto(this, QZ_Format::fill(kRpUnitTypedLayout, static_cast<int>(header->getType())), this, m_manager);
        if (m_pFighter) m_pFighter->setString(header->getDescrible());
        return true;
    }
    QZ_LayoutFile::readInto(this, kRpUnitLayout, this, m_manager);
    auto* rec = dynamic_cast<QZ_OnesRec*>(element);
    // No match still counts as success: the layout is already read, so getUnitSize can answer from
    // the bound cellSize.
    if (!rec) return true;
    if (m_pFighter)
        m_pFighter->setString(QZ_Format::fillKey("30000609", rec->getRoleOne()->getName(), rec->getRoleTwo()->getName()));
    if (m_pWiner) m_pWiner->setString(QZ_Format::fillKey("30000610", rec->getLeader()->getName()));
    engine::assignRetained(m_record, rec);
    // The flag lives in the record, not in the row, so clearing it here makes a later row for the
    // same match show the winner label at once instead of playing the timeline again.
    if (rec->getIsNew()) {
        if (m_manager) m_manager->runAnimationsForSequenceNamed(kTimeline);
        rec->setIsNew(false);
    } else {
        if (m_pLabelWait) m_pLabelWait->setVisible(false);
        if (m_pWiner) m_pWiner->setVisible(true);
    }
    return true;
}

bool QZ_NodeOnesRpUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighter", engine::LabelTTF*, m_pFighter);
    QZ_BIND_MEMBER("m_pWiner", engine::LabelTTF*, m_pWiner);
    QZ_BIND_MEMBER("m_pLabelWait", engine::LabelTTF*, m_pLabelWait);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    // The row's wide button is not kept; it lets touches through to the list.
    if (memberName == "m_pControl") {
        if (auto* control = dynamic_cast<engine::Control*>(node)) control->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeOnesRpUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeOnesRpUnit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onClickReport", QZ_NodeOnesRpUnit::onClickReport);
    return nullptr;
}

engine::Size QZ_NodeOnesRpUnit::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

void QZ_NodeOnesRpUnit::onClickReport(engine::Ref*, unsigned int) {
    // The fight is looked up before anything is written, so a row that can't replay leaves the
    // names stored in QZ_OnesData alone.
    if (!m_record || !m_record->fightAt(0)) return;
    QZ_OnesData* ones = QZ_OnesData::getInstance();
    ones->setReplayNameOne(m_record->getRoleOne()->getName());
    ones->setReplayNameTwo(m_record->getRoleTwo()->getName());
    ones->cs_cross_replay(m_record->fightAt(0)->getRelayID(), m_isPre ? 1 : 0);
}
