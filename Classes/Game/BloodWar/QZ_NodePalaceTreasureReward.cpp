/*
 * Fills the row of one win box from the palace treasure manager: it finds the reward template,
 * lists its items in a table and sets the claim nodes from the box's state. init registers for
 * kWinRewardInfoReply, binds the layout and calls onResetWnd, which the reply handler calls again.
 * The row is its own table's data source and delegate, and the cell callback reads only the ids
 * and counts copied from the template, so these must be in place before the table is reloaded.
 */
#include "Game/BloodWar/QZ_NodePalaceTreasureReward.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_NodePalaceTreasureReward* QZ_NodePalaceTreasureReward::create(uint16_t box) {
    auto* row = new QZ_NodePalaceTreasureReward(box);
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodePalaceTreasureReward::~QZ_NodePalaceTreasureReward() {
    QZ_Replies::unregisterAll(this);
    // Goes before the nodes are released: the list is a child of m_itemScrollNode and has this row
    // as its data source and delegate.
    BloodWarView::dropList(m_items);
    for (engine::Node* n : {m_itemScrollNode, m_nodeGet, m_nodeGetAlready, m_pNodeNewHistNum, m_cellSize}) engine::safeRelease(n);
    engine::safeRelease(m_conditionLab);
}

bool QZ_NodePalaceTreasureReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kWinRewardInfoReply}, callfuncND_selector(QZ_NodePalaceTreasureReward::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kRewardRowLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodePalaceTreasureReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_itemScrollNode", engine::Node*, m_itemScrollNode);
    QZ_BIND_MEMBER("m_nodeGet", engine::Node*, m_nodeGet);
    QZ_BIND_MEMBER("m_nodeGetAlready", engine::Node*, m_nodeGetAlready);
    QZ_BIND_MEMBER("m_conditionLab", engine::LabelTTF*, m_conditionLab);
    QZ_BIND_MEMBER("m_pNodeNewHistNum", engine::Node*, m_pNodeNewHistNum);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodePalaceTreasureReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onGetClick", QZ_NodePalaceTreasureReward::onGetClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePalaceTreasureReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodePalaceTreasureReward::getCellSize() const {
    return m_cellSize ? m_cellSize->getContentSize() : engine::Size();
}

// Rounds the level up to a multiple of 5 with integer division: 5 gives 9 / 5 * 5 = 5, and 6 gives
// 10 / 5 * 5 = 10. Levels above 25 must be caught first, since the formula would turn 26 into 30.
int QZ_NodePalaceTreasureReward::tierOf(uint16_t level) {
    if (level == 0) return 0;
    if (level > 25) return 99;
    return (level + 4) / 5 * 5;
}

// The result is the second key of the reward template lookup, next to the tier.
int QZ_NodePalaceTreasureReward::chaptersOf(uint16_t box) {
    switch (box) {
        case 1: return 3;
        case 2: return 6;
        case 3: return 10;
        default: return 0;
    }
}

void QZ_NodePalaceTreasureReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Box 0 stops here, without a list or a condition text; getCellSize needs only the bound
    // layout.
    if (m_box == 0) return;
    // Reward level 7 and box 2 look up tier 10 with 6 chapters.
    PTRewardTemplate* row = pt()->getRewardTemplateByID(tierOf(pt()->getRewardLevel()), chaptersOf(m_box));
    m_hasRow = row != nullptr;
    // Without a template the earlier ids and counts stay in the members, where itemID can still
    // read them, but m_hasRow keeps them out of the list.
    if (row) {
        const int32_t ids[kItems] = {row->getItem1TypeID(), row->getItem2TypeID(), row->getItem3TypeID(), row->getItem4TypeID()};
        const int32_t counts[kItems] = {row->getItem1Num(), row->getItem2Num(), row->getItem3Num(), row->getItem4Num()};
        std::copy(ids, ids + kItems, m_ids);
        std::copy(counts, counts + kItems, m_counts);
    }
    BloodWarView::dropList(m_items);
    // Cleared at once, because the block below may be skipped and m_items would then point at a
    // table that is no longer in the row.
    m_items = nullptr;
    if (m_itemScrollNode) m_itemScrollNode->removeAllChildrenWithCleanup(true);
    if (m_hasRow && m_itemScrollNode) {
        m_items = TableView::create(this, m_itemScrollNode->getContentSize());
        m_items->setDirection(engine::ScrollViewDirection::Horizontal);
        m_items->setDelegate(this);
        // The list is for display only, and tableCellTouched is empty.
        m_items->setTouchEnabled(false);
        m_itemScrollNode->addChild(m_items);
        // Comes after the copies and m_hasRow are set, since the reload asks this row for its
        // cells.
        m_items->reloadData();
    }
    // Without a template the condition text is emptied rather than left from the last layout.
    BloodWarView::setText(m_conditionLab, row ? QZ_Format::fillKey("90000258", row->getChapterNum()) : std::string());
    uint8_t state = m_box == 1 ? pt()->getRewardGet1() : m_box == 2 ? pt()->getRewardGet2() : pt()->getRewardGet3();
    // In a state other than 1, kBoxReady and kBoxClaimed all three nodes are hidden.
    BloodWarView::show(m_nodeGet, state == 1 || state == kBoxReady);
    BloodWarView::show(m_nodeGetAlready, state == kBoxClaimed);
    BloodWarView::show(m_pNodeNewHistNum, state == kBoxReady);
}

engine::Size QZ_NodePalaceTreasureReward::cellSizeForTable(TableView*) { return engine::Size(kBoxItemSide, kBoxItemSide); }

// The count is fixed, whatever the template holds; unused places become empty cells.
unsigned QZ_NodePalaceTreasureReward::numberOfCellsInTableView(TableView*) { return kBoxItems; }

TableViewCell* QZ_NodePalaceTreasureReward::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An unused place still returns its cell, so the items after it keep their positions. The
    // upper limit guards the cast below, where 65537 would become item 1.
    if (!m_hasRow || idx >= static_cast<unsigned>(kItems) || m_ids[idx] <= 0 || m_ids[idx] > 0xFFFF) return cell;
    if (QZ_NodeItem* item = QZ_NodeItem::create(static_cast<uint16_t>(m_ids[idx]))) {
        item->setNum(m_counts[idx], true);
        item->setPosition(engine::Point(kBoxItemSide / 2, kBoxItemSide / 2));
        cell->addChild(item);
    }
    return cell;
}

// 20312: u8 result, whatever it is.
void QZ_NodePalaceTreasureReward::onServerMsgRecv(engine::Node*, void*) { onResetWnd(); }

// Nothing on the row changes here; it is laid out again when kWinRewardInfoReply arrives.
void QZ_NodePalaceTreasureReward::onGetClick(engine::Ref*) { pt()->cs_hgbz_win_reward(static_cast<uint8_t>(m_box)); }
