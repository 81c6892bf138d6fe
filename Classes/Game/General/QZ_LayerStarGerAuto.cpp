/*
 * Lets the player choose a number of star steps and hands that number to the star screen. Setup
 * keeps the first star record, binds the layout, works out how many steps can be paid for, then
 * fills the labels. The four step buttons change the shared count within 1 and the maximum and
 * refill the labels, so the totals on show follow the count. Confirming stores the count on the
 * parent screen and starts the first step there. Without a star record the maximum stays 0 and the
 * labels are left alone.
 */
#include "Game/General/QZ_LayerStarGerAuto.h"

#include <algorithm>
#include <string>

#include "Game/General/GerCostInfo.h"
#include "Game/General/QZ_GerStarDel.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace {
void setText(engine::LabelTTF* label, long long value) {
    if (label) label->setString(std::to_string(value));
}
}  // namespace

QZ_LayerStarGerAuto* QZ_LayerStarGerAuto::create() {
    QZ_LayerStarGerAuto* dialog = new QZ_LayerStarGerAuto();
    return engine::autoreleasedIfInit(dialog, dialog->init());
}

QZ_LayerStarGerAuto::~QZ_LayerStarGerAuto() {
    engine::safeRelease(m_step);
    engine::safeRelease(m_pStarGerLevel);
    engine::safeRelease(m_pLevelCount);
    engine::safeRelease(m_pLevelLabel);
    engine::safeRelease(m_pNeedFragment);
    engine::safeRelease(m_pHaveFragment);
    engine::safeRelease(m_pNeedReputation);
    engine::safeRelease(m_pHaveReputation);
}

bool QZ_LayerStarGerAuto::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Array* stars = QZ_StarGerManager::getInstance()->getStarArray();
    if (stars && stars->count()) {
        m_step = static_cast<QZ_GerStarDel*>(stars->objectAtIndex(0));
        // Our own reference keeps the record valid if the star array drops it while the dialog is
        // open; the destructor gives it back.
        m_step->retain();
    }
    // The labels must be bound before onResetWnd, which writes into them.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

void QZ_LayerStarGerAuto::onResetWnd() {
    setMaxLevel();
    setInfo();
}

// Runs a total over the cost rows from the current step on and counts the rows that both holdings
// still cover. With 100 reputation, rows of 40 each and plenty of items, the totals are 40, 80 and
// 120, so the third row stops the walk and the maximum is 2.
void QZ_LayerStarGerAuto::setMaxLevel() {
    m_max = 0;
    if (!m_step) return;
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    const long long repu = QZ_RoleData::getInstance()->getReputation();
    const long long items = ItemManager::getInstance()->getItemEntityCount(m_step->getOpenNeedItem());
    long long repuTotal = 0, itemTotal = 0;
    for (uint32_t id = m_step->getOpenID(); id <= QZ_LayerStarGer::kLastStep; ++id) {
        GerCostInfo* cost = stars->getGerCostInfoByPosID(static_cast<int16_t>(id));
        // A skipped row neither adds to the totals nor counts as a step, and the walk goes on past
        // it.
        if (!cost || cost->getCostID() == kSkippedCost) continue;
        repuTotal += cost->getRepu();
        // An exact match still pays for the row; only a shortfall ends the walk.
        if (repu < repuTotal) break;
        itemTotal += cost->getItemnum();
        if (items < itemTotal) break;
        ++m_max;
    }
}

void QZ_LayerStarGerAuto::setInfo() {
    if (!m_step) return;
    // The floor is the id within its thousand. Id 1005 gives floor 5, so a count of 1 shows "4->5"
    // and a count of 3 shows "4->7".
    const int floor = static_cast<int>(m_step->getOpenID() % 1000);
    if (m_pStarGerLevel) m_pStarGerLevel->setString(std::to_string(floor - 1) + "->" + std::to_string(floor - 1 + m_count));
    setText(m_pLevelCount, m_count);
    setText(m_pLevelLabel, m_count);
    long long fragments = 0, repu = 0;
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    // The end is exclusive: from id 1005 a count of 3 adds up 1005, 1006 and 1007. Positions with
    // no cost row add nothing.
    for (uint32_t id = m_step->getOpenID(); id < m_step->getOpenID() + m_count; ++id) {
        if (GerCostInfo* cost = stars->getGerCostInfoByPosID(static_cast<int16_t>(id))) {
            fragments += cost->getItemnum();
            repu += cost->getRepu();
        }
    }
    setText(m_pNeedFragment, fragments);
    setText(m_pNeedReputation, repu);
    setText(m_pHaveFragment, ItemManager::getInstance()->getItemEntityCount(m_step->getOpenNeedItem()));
    setText(m_pHaveReputation, QZ_RoleData::getInstance()->getReputation());
}

void QZ_LayerStarGerAuto::onAdd1Click(engine::Ref*) {
    // With a maximum of 0 or 1 the count stays at 1, so it never drops to 0.
    if (m_max < 2) return;
    if (m_count < m_max) ++m_count;
    setInfo();
}

void QZ_LayerStarGerAuto::onAdd10Click(engine::Ref*) {
    if (m_max < 2) return;
    // Capped at the maximum: from 1 the count goes to 11, or to 7 if only 7 steps can be paid for.
    // The guard above matters here, as a maximum of 0 would otherwise become the count.
    m_count = std::min<uint16_t>(static_cast<uint16_t>(m_count + 10), m_max);
    setInfo();
}

void QZ_LayerStarGerAuto::onDec1Click(engine::Ref*) {
    if (m_count > 1) --m_count;
    setInfo();
}

void QZ_LayerStarGerAuto::onDec10Click(engine::Ref*) {
    // Counts below 11 go straight to 1, since the unsigned subtraction would otherwise wrap or
    // reach 0. So 12 gives 2, while 11 and 10 both give 1.
    if (m_count > 1) m_count = m_count < 11 ? 1 : static_cast<uint16_t>(m_count - 10);
    setInfo();
}

void QZ_LayerStarGerAuto::onConfirmClick(engine::Ref*, unsigned int) {
    // When not even one step can be paid for, confirming only closes the dialog.
    if (m_max != 0) {
        if (auto* screen = dynamic_cast<QZ_LayerStarGer*>(getLogicParent())) {
            // The count has to be in place before the first step is started, because the run goes
            // by it.
            screen->setAutoCount(m_count);
            screen->autoGerStarUpdate(0);
        }
    }
    popLayer(false);
}

// Leaves the star screen's count as it was.
void QZ_LayerStarGerAuto::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

bool QZ_LayerStarGerAuto::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pStarGerLevel", engine::LabelTTF*, m_pStarGerLevel);
    QZ_BIND_MEMBER("m_pLevelCount", engine::LabelTTF*, m_pLevelCount);
    QZ_BIND_MEMBER("m_pLevelLabel", engine::LabelTTF*, m_pLevelLabel);
    QZ_BIND_MEMBER("m_pNeedFragment", engine::LabelTTF*, m_pNeedFragment);
    QZ_BIND_MEMBER("m_pHaveFragment", engine::LabelTTF*, m_pHaveFragment);
    QZ_BIND_MEMBER("m_pNeedReputation", engine::LabelTTF*, m_pNeedReputation);
    QZ_BIND_MEMBER("m_pHaveReputation", engine::LabelTTF*, m_pHaveReputation);
    return false;
}

engine::SEL_MenuHandler QZ_LayerStarGerAuto::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onDec10Click", QZ_LayerStarGerAuto::onDec10Click);
    QZ_BIND_MENU("onDec1Click", QZ_LayerStarGerAuto::onDec1Click);
    QZ_BIND_MENU("onAdd10Click", QZ_LayerStarGerAuto::onAdd10Click);
    QZ_BIND_MENU("onAdd1Click", QZ_LayerStarGerAuto::onAdd1Click);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerStarGerAuto::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerStarGerAuto::onCloseClick);
    QZ_BIND_CONTROL("onConfirmClick", QZ_LayerStarGerAuto::onConfirmClick);
    return nullptr;
}
