/*
 * Lists the title rewards and claims the daily one. The rows come straight from ItemManager's
 * title array, while onResetWnd caches the title value and claim state in m_Value and m_IsGet. A
 * commit just sends the request; onServerMsgRecv later uses those cached values to decide whether
 * to show a reward popup and for which title.
 */
#include "Game/Activity/QZ_LayerTitleReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerTitleRewardUnit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace {
// A reference to the manager's own array, fetched anew on each call, so the row count and the row
// contents come from the same place without a copy here.
const std::vector<RewardTemplete*>& titles() { return ItemManager::getInstance()->getTitleRewardArray(); }
}  // namespace

QZ_LayerTitleReward* QZ_LayerTitleReward::create() {
    auto* screen = new QZ_LayerTitleReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerTitleReward::~QZ_LayerTitleReward() = default;

bool QZ_LayerTitleReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Called after the layout is read, because that is what fills m_container. The reply handler
    // is handed over in the same call.
    showList(kCellLayout, callfuncND_selector(QZ_LayerTitleReward::onServerMsgRecv));
    return true;
}

bool QZ_LayerTitleReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(DailyRewardList);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_container);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTitleReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerTitleReward::onCloseClicked);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerTitleReward::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTitleReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onDetailClicked", QZ_LayerTitleReward::onDetailClicked);
    return nullptr;
}

void QZ_LayerTitleReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Value and claim state are taken from one result so that they belong together; the reply
    // handler depends on both.
    DailyRewardKit::KindState state = DailyRewardKit::stateOf(ItemManager::kDailyTitleKind, titles());
    m_Value = state.value;
    m_IsGet = state.isGet;
}

unsigned QZ_LayerTitleReward::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(titles().size()); }

TableViewCell* QZ_LayerTitleReward::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::log("-----idx is %d -------", idx);
    QZ_LayerTitleRewardUnit* row = idx < titles().size() ? QZ_LayerTitleRewardUnit::create(titles()[idx]) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerTitleReward::tableCellTouched(TableView*, TableViewCell* cell) {
    // A touch has no effect beyond this log line; -1 stands for a missing cell.
    engine::log("cell touched at index: %d", cell ? static_cast<int>(cell->getIdx()) : -1);
}

// Its own popup shows the rewards, so the main scene announces nothing.
void QZ_LayerTitleReward::onCommitClicked(engine::Ref*) {
    engine::log("onCommitClicked");
    // Set before the request goes out, so that it is in place by the time the reply arrives.
    ItemManager::getInstance()->setGetDailyType(0);
    ItemManager::getInstance()->cs_daily_draw(ItemManager::kDailyTitleKind);
}

void QZ_LayerTitleReward::onCloseClicked(engine::Ref*) {
    engine::log("onCloseClicked");
    popLayer(true);
}

void QZ_LayerTitleReward::onDetailClicked(engine::Ref*, unsigned int) {
    // The current screen is replaced only if the new one could be made; otherwise it stays open.
    if (QZ_LayerDailyReward* daily = QZ_LayerDailyReward::create()) replaceLayer(daily, false);
}

// 11006: u8 result; 1: u8 kind. A success of the title kind while it was claimable shows the
// rewards of the title in force, multiplied.
void QZ_LayerTitleReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    uint8_t result = 0, kind = 0;
    // The order of the tests matters, as the kind is read only after a result of 1. A result of 0
    // stops before that read, and a success of another daily kind is ignored.
    if (!r.u8(result) || result != 1 || !r.u8(kind) || kind != ItemManager::kDailyTitleKind) return;
    dirty();
    // This test needs the state from before the claim, as cached by the last onResetWnd. If
    // m_IsGet were reloaded between the reply and this line, a successful claim could lose its
    // popup.
    if (m_IsGet != DailyRewardKit::kClaimable) return;
    RewardTemplete* row = ItemManager::findRewardTemplete(titles(), m_Value);
    // m_Value may match no title row; the refresh has been asked for by then, and just the popup
    // is left out.
    if (!row) return;
    engine::Array* rewards = DailyRewardKit::multipliedRewards(row, DailyRewardKit::titleMultiplier());
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(rewards, 0)) pushLayer(popup, true);
}
