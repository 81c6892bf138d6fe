/*
 * Shows the guild's rewards as a list in a popup and sends the claim for them. init reads the
 * layout, which binds the container, measures one row and then adds the table. The table's
 * callbacks read the reward array from ItemManager on each call, so the screen keeps no copy of
 * it. The claim also goes out through ItemManager, and no reply is handled here.
 */
#include "Game/Guild/QZ_LayerGuildDailyReward.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_LayerDailyGuildItem.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Log.h"

namespace {
const std::vector<RewardTemplete*>& rewards() { return ItemManager::getInstance()->getGuildRewardArray(); }
}

QZ_LayerGuildDailyReward* QZ_LayerGuildDailyReward::create() {
    auto* screen = new QZ_LayerGuildDailyReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The layout's container is released here; the table sits inside it and gets no release of its
// own.
QZ_LayerGuildDailyReward::~QZ_LayerGuildDailyReward() { engine::safeRelease(m_pContainer); }

bool QZ_LayerGuildDailyReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A row made without a reward serves only to be measured. This comes before the table is added
    // because cellSizeForTable answers with this size for every index; if no row can be made,
    // m_cellSize keeps its initial value.
    if (QZ_LayerDailyGuildItem* probe = QZ_LayerDailyGuildItem::create(nullptr)) m_cellSize = probe->getNodeSize();
    // The container is null until readInto has bound it, so the table cannot be added any earlier.
    m_table = GuildScreenKit::addTable(m_pContainer, this, this);
    if (m_table) m_table->reloadData();
    return true;
}

bool QZ_LayerGuildDailyReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildDailyReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGuildDailyReward::onCloseClicked);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerGuildDailyReward::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildDailyReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onDetailClicked", QZ_LayerGuildDailyReward::onDetailClicked);
    return nullptr;
}

engine::Size QZ_LayerGuildDailyReward::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGuildDailyReward::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(rewards().size());
}

TableViewCell* QZ_LayerGuildDailyReward::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::log("-----idx is %d -------", idx);
    // The index is checked against the array as it is now: with 10 rewards, index 9 gets a row and
    // index 10 passes a null row on.
    QZ_LayerDailyGuildItem* row = idx < rewards().size() ? QZ_LayerDailyGuildItem::create(rewards()[idx]) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerGuildDailyReward::tableCellTouched(TableView*, TableViewCell* cell) {
    engine::log("cell touched at index: %d", cell ? static_cast<int>(cell->getIdx()) : -1);
}

void QZ_LayerGuildDailyReward::onCommitClicked(engine::Ref*) {
    engine::log("onCommitClicked");
    ItemManager::getInstance()->cs_daily_draw(kGuildDraw);
}

void QZ_LayerGuildDailyReward::onDetailClicked(engine::Ref*, unsigned int) {
    if (QZ_LayerDailyReward* daily = QZ_LayerDailyReward::create()) replaceLayer(daily, false);
}

void QZ_LayerGuildDailyReward::onCloseClicked(engine::Ref*) {
    engine::log("onCloseClicked");
    popLayer(true);
}
