#include "Game/Arena/QZ_NodeEmperorRpUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

using namespace KingIds;

QZ_NodeEmperorRpUnit* QZ_NodeEmperorRpUnit::create(engine::Ref* record) {
    auto* row = new QZ_NodeEmperorRpUnit();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeEmperorRpUnit::~QZ_NodeEmperorRpUnit() {
    engine::safeRelease(m_record);
    engine::safeRelease(m_manager);
    engine::safeRelease(m_pFighter);
    engine::safeRelease(m_pWiner);
    engine::safeRelease(m_pLabelWait);
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_pControl);
}

bool QZ_NodeEmperorRpUnit::init(engine::Ref* record) {
    if (!QZ_LayerWindow::init()) return false;
    auto* separator = dynamic_cast<QZ_KingFightUnitDescrible*>(record);
    if (separator) {
        QZ_LayoutFile::readInto(this, QZ_Format::fill(kRpUnitTypedLayout, static_cast<int>(separator->getType())), this,
                                m_manager);
        if (m_pFighter) m_pFighter->setString(separator->getDescrible());
    } else {
        QZ_LayoutFile::readInto(this, kRpUnitLayout, this, m_manager);
        if (auto* fight = dynamic_cast<QZ_EmperorLiveData*>(record)) structData(fight, m_manager);
    }
    if (m_pControl) m_pControl->setSwallowsTouches(false);
    return true;
}

bool QZ_NodeEmperorRpUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighter", engine::LabelTTF*, m_pFighter);
    QZ_BIND_MEMBER("m_pWiner", engine::LabelTTF*, m_pWiner);
    QZ_BIND_MEMBER("m_pLabelWait", engine::LabelTTF*, m_pLabelWait);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pControl", engine::Control*, m_pControl);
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

engine::Size QZ_NodeEmperorRpUnit::getUnitSize() const {
    return m_cellSize ? m_cellSize->getContentSize() : engine::Size();
}

void QZ_NodeEmperorRpUnit::structData(QZ_EmperorLiveData* record, engine::LayoutAnimationManager* manager) {
    if (!record) return;
    if (m_pFighter)
        m_pFighter->setString(QZ_Format::fillKey("10000252", record->getFirstName(), record->getSecondName()));
    if (m_pWiner) m_pWiner->setString(QZ_Format::fillKey("10000253", record->getWinnerName()));
    engine::assignRetained(m_record, record);
    if (record->getIsNew()) {
        if (manager) manager->runAnimationsForSequenceNamed(kTimeline);
        record->setIsNew(false);
    } else {
        if (m_pLabelWait) m_pLabelWait->setVisible(false);
        if (m_pWiner) m_pWiner->setVisible(true);
    }
}

// Asks for the fight's replay; the fight becomes the manager's current replay record.
void QZ_NodeEmperorRpUnit::onClickReport(engine::Ref*, unsigned int) {
    if (!m_record) return;
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_EmperorDataManager* emperor = QZ_EmperorDataManager::getInstance();
    emperor->setCurReplayRecord(m_record);
    emperor->cs_emperor_get_replay(m_record->getFightReplayUID());
}
