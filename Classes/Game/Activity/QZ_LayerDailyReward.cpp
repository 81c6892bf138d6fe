/*
 * Runs the daily reward screen as a table of two or three rows, with a new row node built whenever
 * a cell is asked for. onResetWnd copies the login and title state from the item store into this
 * screen, the cells are made from those fields, and the rows read the same state back through
 * above, stateOfKind and valueOfKind. The guild row is fed straight from the store instead. A
 * claim goes out as cs_daily_draw, and a successful reply marks its kind as taken here. Claiming
 * all sends the requests, closes the screen and then asks for the list.
 */
#include "Game/Activity/QZ_LayerDailyReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyGuildUnit.h"
#include "Game/Activity/QZ_LayerDailyPVPUnit.h"
#include "Game/Activity/QZ_LayerDailyRewardUnit.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

namespace {

// In this state the guild row is left out even when there is a guild level.
constexpr uint8_t kGuildHidden = 3;
constexpr uint8_t kGuildClaimable = 1;
constexpr int kTutorialStep = 50;

ItemManager* items() { return ItemManager::getInstance(); }

}  // namespace

QZ_LayerDailyReward* QZ_LayerDailyReward::create() {
    auto* screen = new QZ_LayerDailyReward();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerDailyReward::~QZ_LayerDailyReward() = default;

// The layout is read before showList because it binds the container for the table, and m_rows is
// set before it because numberOfCellsInTableView answers with that field. The count is not worked
// out again on a reset: guild level 4 with state 1 gives three rows, level 0 or state 3 gives two.
bool QZ_LayerDailyReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    m_rows = items()->getDailyGuildLv() != 0 && items()->getDailyGuildState() != kGuildHidden ? 3 : 2;
    showList(kCellLayout, callfuncND_selector(QZ_LayerDailyReward::onServerMsgRecv));
    return true;
}

bool QZ_LayerDailyReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(DailyRewardList);
    QZ_BIND_MEMBER("container", engine::Node*, m_container);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerDailyReward::onCloseClicked);
    QZ_BIND_MENU("onCommitClicked", QZ_LayerDailyReward::onCommitClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Value and state are taken from one stateOf result per kind, so the row found by the value
// belongs to the state shown. m_login and m_title are plain pointers into the store's tables and
// are looked up again on each reset.
void QZ_LayerDailyReward::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const std::vector<RewardTemplete*>& logins = items()->getDailyRewardArray();
    DailyRewardKit::KindState login = DailyRewardKit::stateOf(ItemManager::kDailyLoginKind, logins);
    m_ItemValue = login.value;
    m_ItemIsGet = login.isGet;
    m_login = DailyRewardKit::rowById(logins, login.value, true);
    const std::vector<RewardTemplete*>& titles = items()->getTitleRewardArray();
    DailyRewardKit::KindState title = DailyRewardKit::stateOf(ItemManager::kDailyTitleKind, titles);
    m_PVPValue = title.value;
    m_PVPIsGet = title.isGet;
    m_title = DailyRewardKit::rowById(titles, title.value, false);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The tutorial is asked for only while it stands at this step, and one that is already open is
    // left alone.
    if (tutorial->getCurTypeID(tutorial->getTutorialTpye()) == kTutorialStep && !tutorial->getIsOpen())
        tutorial->setIsNeedOpen(true);
}

// Every kind but the title gets the login answer, the guild kind included, so callers should pass
// only title or login.
uint8_t QZ_LayerDailyReward::stateOfKind(uint8_t kind) const {
    return kind == ItemManager::kDailyTitleKind ? m_PVPIsGet : m_ItemIsGet;
}

uint8_t QZ_LayerDailyReward::valueOfKind(uint8_t kind) const {
    return kind == ItemManager::kDailyTitleKind ? m_PVPValue : m_ItemValue;
}

unsigned QZ_LayerDailyReward::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerDailyReward::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Node* row = nullptr;
    if (idx == 0) {
        // The second argument is the upcoming row: with m_ItemValue 3 it is the login row at
        // position 3.
        row = QZ_LayerDailyRewardUnit::create(m_login, DailyRewardKit::loginRowAt(m_ItemValue), 0);
    } else if (idx == 1) {
        const std::vector<RewardTemplete*>& titles = items()->getTitleRewardArray();
        // The title number serves as a position in the table. With 10 titles, title 8 gives
        // position 9, the last one; title 9 gives 10, which is out of range, so the row gets no
        // next reward.
        size_t next = static_cast<size_t>(QZ_RoleData::getInstance()->getTitle()) + 1;
        row = QZ_LayerDailyPVPUnit::create(m_title, next < titles.size() ? titles[next] : nullptr, 1);
    } else if (idx == 2) {
        const std::vector<RewardTemplete*>& guild = items()->getGuildRewardArray();
        RewardTemplete* current = DailyRewardKit::rowById(guild, items()->getDailyGuildLv(), true);
        RewardTemplete* next = nullptr;
        // Writing i + 1 < size keeps the loop from running on an empty table, where size - 1 would
        // wrap around, and keeps guild[i + 1] in range. For the last guild level next stays null.
        for (size_t i = 0; i + 1 < guild.size(); ++i)
            if (guild[i] == current) next = guild[i + 1];
        row = QZ_LayerDailyGuildUnit::create(current, next);
    }
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

QZ_LayerDailyReward* QZ_LayerDailyReward::above(const engine::Node* row) {
    return engine::findAncestor<QZ_LayerDailyReward>(row);
}

// Claim all: title, login and guild rewards that can be claimed, then the list again; the main
// scene announces what came.
void QZ_LayerDailyReward::onCommitClicked(engine::Ref*) {
    ItemManager* store = items();
    store->setGetDailyType(1);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    engine::log("onCommitClicked");
    uint8_t count = 0;
    // The local states are only read here. They stay claimable until a reply reaches
    // onServerMsgRecv, and count ends between 0 and 3.
    if (m_PVPIsGet == DailyRewardKit::kClaimable) {
        ++count;
        store->cs_daily_draw(ItemManager::kDailyTitleKind);
        m_PVPCanGet = true;
    }
    if (m_ItemIsGet == DailyRewardKit::kClaimable) {
        ++count;
        store->cs_daily_draw(ItemManager::kDailyLoginKind);
        m_ItemCanGet = true;
    }
    if (store->getDailyGuildLv() != 0 && store->getDailyGuildState() == kGuildClaimable) {
        ++count;
        store->cs_daily_draw(ItemManager::kDailyGuildKind);
    }
    m_IsAllGet = count;
    // popLayer may drop the last reference to this screen, so it is held until the method is done
    // with it.
    retain();
    popLayer(true);
    if (count > 0) store->cs_daily_get_list();
    else QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000774").c_str());
    release();
}

void QZ_LayerDailyReward::onCloseClicked(engine::Ref*) { popLayer(true); }

void QZ_LayerDailyReward::showRowRewards(engine::Array* rewards) {
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(rewards, 0)) pushLayer(popup, true);
}

// 11006: u8 result; 1: u8 kind — the kind's state here becomes 2.
void QZ_LayerDailyReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    uint8_t result = 0, kind = 0;
    // A failed or cut-off reply leaves both states as they were, and so does a successful guild
    // claim, since this screen keeps no guild state.
    if (!r.u8(result) || result != 1 || !r.u8(kind)) return;
    if (kind == ItemManager::kDailyTitleKind) m_PVPIsGet = DailyRewardKit::kNothing;
    else if (kind == ItemManager::kDailyLoginKind) m_ItemIsGet = DailyRewardKit::kNothing;
}
