/*
 * Lists the win boxes in a table and shows what a claimed box contained. init() registers for the
 * replies, reads the layout, measures a row and builds the table, with this object as both data
 * source and delegate; onResetWnd() then fills the labels and reloads the rows. A reply with new
 * box states runs that same layout again, while a claim reply opens the reward popup from the
 * manager's list.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureReward.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_LayerPalaceTreasureReward* QZ_LayerPalaceTreasureReward::create() {
    auto* screen = new QZ_LayerPalaceTreasureReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPalaceTreasureReward::~QZ_LayerPalaceTreasureReward() {
    QZ_Replies::unregisterAll(this);
    // The table asks this object for its cells and is a child of m_rewardScrollNode, so it is
    // dropped while both are still there.
    BloodWarView::dropList(m_table);
    engine::safeRelease(m_difficultLab);
    engine::safeRelease(m_jingTongPointLab);
    engine::safeRelease(m_rewardScrollNode);
}

bool QZ_LayerPalaceTreasureReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kWinRewardReply, kWinRewardInfoReply},
                            callfuncND_selector(QZ_LayerPalaceTreasureReward::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kRewardLayout, this);
    // Makes one row just to measure it; the row never joins the screen. The size must be known
    // before the first reloadData(), because cellSizeForTable() returns m_rowSize. If the row
    // cannot be made, m_rowSize keeps its default.
    if (QZ_NodePalaceTreasureReward* probe = QZ_NodePalaceTreasureReward::create(0)) m_rowSize = probe->getCellSize();
    // Needs m_rewardScrollNode, so it can only come after the layout read.
    m_table = BloodWarView::makeList(m_rewardScrollNode, this, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_difficultLab", engine::LabelTTF*, m_difficultLab);
    QZ_BIND_MEMBER("m_jingTongPointLab", engine::LabelTTF*, m_jingTongPointLab);
    QZ_BIND_MEMBER("m_rewardScrollNode", engine::Node*, m_rewardScrollNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerPalaceTreasureReward::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

unsigned QZ_LayerPalaceTreasureReward::numberOfCellsInTableView(TableView*) { return kBoxes; }

void QZ_LayerPalaceTreasureReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    BloodWarView::setNumber(m_difficultLab, pt()->getCurDifficultLevel());
    BloodWarView::setNumber(m_jingTongPointLab, pt()->getProficientPoint());
    // The rows are built anew from the manager's state, which is how changed box states reach the
    // screen.
    if (m_table) m_table->reloadData();
}

TableViewCell* QZ_LayerPalaceTreasureReward::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // Table indexes run from 0 and boxes from 1, so rows 0, 1 and 2 show boxes 1, 2 and 3. A row
    // that cannot be created leaves its cell without one.
    if (QZ_NodePalaceTreasureReward* row = QZ_NodePalaceTreasureReward::create(static_cast<uint16_t>(idx + 1))) {
        // Puts the row's origin in the middle of the cell: a row of 600 x 100 goes to (300, 50).
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

// 20312 (box states) and 20314 (a claimed box): u8 result; the manager has stored the rest.
void QZ_LayerPalaceTreasureReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    uint8_t result = 0;
    // A failed claim or refresh is dropped here without a message, and the screen keeps what it
    // showed.
    if (!QZ_Replies::result(data, result) || result != 1) return;
    if (number == kWinRewardInfoReply) {
        onResetWnd();
        return;
    }
    // Only 20314 gets this far. The rows are not reloaded here; their new state shows with the
    // next 20312 or layout.
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(pt()->m_rewardGetArr, 0)) pushLayer(popup, true);
}

void QZ_LayerPalaceTreasureReward::onCloseClick(engine::Ref*) { popLayer(false); }
