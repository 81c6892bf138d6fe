/*
 * Shows the login rewards that follow the current one as a table with a fixed number of rows.
 * onResetWnd takes the login value from the item store, and each cell adds its index to that value
 * to find its reward. The screen and the daily reward screen replace each other, so going back and
 * forth does not pile up layers. Closing the screen or getting a reply also completes an open
 * tutorial step.
 */
#include "Game/Activity/QZ_LayerDailyRewardWill.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerDailyRewardUnitWill.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Log.h"

namespace {
void completeTutorialStep() {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // Both callers can come here in one visit, so the open state is tested each time and a
    // tutorial that is not open is left untouched.
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}
}  // namespace

QZ_LayerDailyRewardWill* QZ_LayerDailyRewardWill::create() {
    auto* screen = new QZ_LayerDailyRewardWill();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerDailyRewardWill::~QZ_LayerDailyRewardWill() = default;

// The list goes in last because the layout read before it binds m_container.
bool QZ_LayerDailyRewardWill::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    showList(kCellLayout, callfuncND_selector(QZ_LayerDailyRewardWill::onServerMsgRecv));
    return true;
}

bool QZ_LayerDailyRewardWill::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(DailyRewardList);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_container);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyRewardWill::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerDailyRewardWill::onCloseClicked);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerDailyRewardWill::onCommitClicked);
    QZ_BIND_MENU("onDetailClicked", QZ_LayerDailyRewardWill::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyRewardWill::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerDailyRewardWill::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    DailyRewardKit::KindState login =
        DailyRewardKit::stateOf(ItemManager::kDailyLoginKind, ItemManager::getInstance()->getDailyRewardArray());
    m_Value = login.value;
    m_IsGet = login.isGet;
}

// The count does not depend on the size of the reward table; positions past its end are wrapped by
// loginRowAt.
unsigned QZ_LayerDailyRewardWill::numberOfCellsInTableView(TableView*) { return kRows; }

TableViewCell* QZ_LayerDailyRewardWill::tableCellAtIndex(TableView* table, unsigned idx) {
    // With m_Value 5, cell 0 shows position 5 and cell 28 shows position 33 before wrapping.
    RewardTemplete* row = DailyRewardKit::loginRowAt(static_cast<size_t>(m_Value) + idx);
    return GuildScreenKit::cellWithRow(table, QZ_LayerDailyRewardUnitWill::create(row, static_cast<int>(idx)), m_cellSize);
}

void QZ_LayerDailyRewardWill::onCloseClicked(engine::Ref*) {
    engine::log("onCloseClicked");
    completeTutorialStep();
    popLayer(true);
}

void QZ_LayerDailyRewardWill::onCommitClicked(engine::Ref*) {
    engine::log("onCommitClicked");
    // No popup of its own: the main scene announces the reward.
    ItemManager::getInstance()->setGetDailyType(1);
    // Only the request is sent; m_IsGet keeps its value until the next onResetWnd.
    ItemManager::getInstance()->cs_daily_draw(ItemManager::kDailyLoginKind);
}

void QZ_LayerDailyRewardWill::onDetailClicked(engine::Ref*) {
    // The daily screen is created afresh, and if that gives null this list stays open.
    if (QZ_LayerDailyReward* daily = QZ_LayerDailyReward::create()) replaceLayer(daily, false);
}

void QZ_LayerDailyRewardWill::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // The contents are not read here: a reply that opens is enough to complete the step.
    if (QZ_Replies::open(data, number)) completeTutorialStep();
}
