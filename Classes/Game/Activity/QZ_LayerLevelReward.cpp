/*
 * Runs the level reward screen: one current row that can be claimed, and a table listing the rows
 * of the reward table. init reads the layouts, registers for the claim reply and fills the table
 * once; onResetWnd works out the current row from the daily list's level entry, the reward table
 * and the role's level, and leaves the result in m_Value and m_IsGet. Tapping the claim button
 * only sends a request; the reply asks for a redraw and shows the rewards. The reply handler
 * depends on m_Value and m_IsGet as last drawn, so it must finish before that redraw replaces
 * them.
 */
#include "Game/Activity/QZ_LayerLevelReward.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerLevelRewardUnit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace {
constexpr uint16_t kDrawReply = 11006;
// The screen keeps no copy of the reward table; each use asks the manager for it.
const std::vector<RewardTemplete*>& levels() { return ItemManager::getInstance()->getLevelRewardArray(); }
}  // namespace

QZ_LayerLevelReward* QZ_LayerLevelReward::create() {
    auto* screen = new QZ_LayerLevelReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerLevelReward::~QZ_LayerLevelReward() {
    // Comes first, so that no reply is delivered to a screen whose members are already released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_state);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(curNode);
    QZ_RELEASE_MEMBER_ARRAY(curIcon);
    QZ_RELEASE_MEMBER_ARRAY(curDesc);
    engine::safeRelease(curLevel);
    engine::safeRelease(nodeGet);
    engine::safeRelease(nodeGetAlready);
    engine::safeRelease(btGet);
}

bool QZ_LayerLevelReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The order counts: the first layout binds curNode, into which the second is read, and the
    // third is read for cellSize.
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (curNode) QZ_LayoutFile::readInto(curNode, kCurrentLayout, this);
    QZ_LayoutFile::readMembersOnly(kCellLayout, this);
    // Cells are as wide as the container and as high as the row layout. The table asks for this
    // size when it loads, so it has to be set before reloadData.
    if (m_pContainer && cellSize) m_cellSize = engine::Size(m_pContainer->getContentSize().width, cellSize->getContentSize().height);
    cellSize = nullptr;  // went with the row layout's root
    QZ_Replies::registerAll(this, {kDrawReply}, callfuncND_selector(QZ_LayerLevelReward::onServerMsgRecv));
    onResetWnd();
    if (curNode) curNode->setPositionY(curNode->getPositionY() + PlatformHelper::extraHeightIn(curNode->getParent()));
    PlatformHelper::convertScollerViewSuitable(m_pContainer);
    m_table = GuildScreenKit::addTable(m_pContainer, this, this);
    if (m_table) m_table->reloadData();
    return true;
}

bool QZ_LayerLevelReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("curNode", engine::Node*, curNode);
    // Bound by hand because no reference is kept, which is why the destructor has no release for
    // it.
    if (target == this && memberName == "cellSize") {
        cellSize = node;  // only read for its height
        return true;
    }
    QZ_BIND_MEMBER_ARRAY("curIcon%d", engine::Node*, curIcon, 1);
    QZ_BIND_MEMBER_ARRAY("curDesc%d", engine::Node*, curDesc, 1);
    QZ_BIND_MEMBER("curLevel", engine::LabelTTF*, curLevel);
    QZ_BIND_MEMBER("nodeGet", engine::Node*, nodeGet);
    QZ_BIND_MEMBER("nodeGetAlready", engine::Node*, nodeGetAlready);
    QZ_BIND_MEMBER("btGet", engine::MenuItem*, btGet);
    return false;
}

engine::SEL_MenuHandler QZ_LayerLevelReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerLevelReward::onCloseClicked);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerLevelReward::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerLevelReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The current row: the kept level entry's (or the first row, nothing to claim), then the first row
// that settles it — reached while waiting makes it claimable, claimed moves on to the next row.
void QZ_LayerLevelReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // When the list has no level entry, the one kept from an earlier redraw stays in use.
    if (DailyRewardValue* entry = ItemManager::getInstance()->getDailyRewardByKind(ItemManager::kDailyLevelKind)) {
        // Retained before the old one is released: the list may return the same object again, and
        // releasing first could destroy it.
        entry->retain();
        engine::safeRelease(m_state);
        m_state = entry;
    }
    // Both start hidden; the branch for the state found below then shows the one that fits.
    if (nodeGet) nodeGet->setVisible(false);
    if (nodeGetAlready) nodeGetAlready->setVisible(false);
    const std::vector<RewardTemplete*>& rows = levels();
    if (m_state) {
        m_Value = m_state->getValue();
        m_IsGet = m_state->getIsGet();
    } else {
        // An empty table gives 0, so that front() is not called on it.
        m_Value = rows.empty() ? 0 : rows.front()->getID();
        m_IsGet = DailyRewardKit::kNothing;
    }
    int level = QZ_RoleData::getInstance()->getLevel();
    // With rows 5, 10, 15 and level 12: value 5 with nothing to claim becomes claimable at row 5.
    // Value 5 already claimed moves to row 10, claimable since 12 >= 10; at level 8 it would move
    // there too but wait.
    for (RewardTemplete* row : rows) {
        int id = row->getID();
        if (m_IsGet == DailyRewardKit::kNothing && id == m_Value && level >= id) {
            m_IsGet = DailyRewardKit::kClaimable;
            break;
        }
        // The first larger ID in table order counts as the next one, so the rows have to be sorted
        // by ascending ID. Once the last row is claimed nothing matches, and the claimed state
        // stays.
        if (m_IsGet == DailyRewardKit::kClaimed && id > m_Value) {
            // m_Value is a uint8_t, so row IDs must stay within 255.
            m_Value = static_cast<uint8_t>(id);
            m_IsGet = level >= id ? DailyRewardKit::kClaimable : DailyRewardKit::kNothing;
            break;
        }
    }
    if (m_IsGet == DailyRewardKit::kClaimed) {
        if (nodeGetAlready) nodeGetAlready->setVisible(true);
        if (btGet) btGet->setEnabled(false);
    } else if (m_IsGet == DailyRewardKit::kClaimable || m_IsGet == DailyRewardKit::kNothing) {
        if (nodeGet) nodeGet->setVisible(true);
        if (btGet) btGet->setEnabled(m_IsGet == DailyRewardKit::kClaimable);
    }
    RewardTemplete* current = DailyRewardKit::rowById(rows, m_Value, false);
    DailyRewardKit::showSlots(current, curIcon, curDesc, kRewards);
    // With no row for m_Value the label keeps its previous text.
    if (current && curLevel) curLevel->setString(QZ_Format::fill("%d", current->getID()));
}

engine::Size QZ_LayerLevelReward::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerLevelReward::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(levels().size()); }

TableViewCell* QZ_LayerLevelReward::tableCellAtIndex(TableView* table, unsigned idx) {
    // An index past the end yields a cell built without a row.
    QZ_LayerLevelRewardUnit* row = idx < levels().size() ? QZ_LayerLevelRewardUnit::create(levels()[idx]) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

// Touching a row has no effect beyond the log entry, where -1 stands for no cell.
void QZ_LayerLevelReward::tableCellTouched(TableView*, TableViewCell* cell) {
    engine::log("cell touched at index: %d", cell ? static_cast<int>(cell->getIdx()) : -1);
}

void QZ_LayerLevelReward::onCloseClicked(engine::Ref*) {
    engine::log("onCloseClicked");
    popLayer(true);
}

// Nothing changes on screen here: m_IsGet stays claimable until a reply has led to a redraw.
void QZ_LayerLevelReward::onCommitClicked(engine::Ref*) {
    engine::log("onCommitClicked");
    ItemManager::getInstance()->setGetDailyType(0);
    ItemManager::getInstance()->cs_daily_draw(ItemManager::kDailyLevelKind);
}

// 11006: u8 result; 1: u8 kind. A success of the level kind while claimable shows the current
// row's rewards; the redraw of the next frame moves on.
void QZ_LayerLevelReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    uint8_t result = 0, kind = 0;
    // Read from left to right, the kind only after a result of 1. A short reply, a refusal or a
    // draw of another kind ends here without a redraw.
    if (!r.u8(result) || result != 1 || !r.u8(kind) || kind != ItemManager::kDailyLevelKind) return;
    dirty();
    if (m_IsGet != DailyRewardKit::kClaimable) return;
    // m_Value still names the row just claimed, because the redraw asked for above has not run
    // yet.
    RewardTemplete* row = ItemManager::findRewardTemplete(levels(), m_Value);
    if (!row) return;
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(DailyRewardKit::multipliedRewards(row, 1), 0))
        pushLayer(popup, true);
}
