/*
 * Turns the equipment store into a sale list: pieces are marked, counted and sold in one request.
 * onResetWnd() copies the pieces whose getItemGerID() is 0 into m_candidates, and the table, the
 * counter and the group buttons all work from that copy. The marks themselves sit in the shared
 * ItemData records, so they outlast a rebuild of the list. onCommitClicked() checks the marked
 * items and sends the request; onServerMsgRecv() takes the reply, rebuilds the list and shows the
 * rewards.
 */
#include "Game/Item/QZ_LayerListItemSale.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
// Pieces the auto button leaves alone and the four-star button takes.
constexpr uint16_t kFourStarGroup[] = {11018, 11020, 11023, 11026};
constexpr unsigned kRewardEntryBytes = 7;  // u8 type, u16 value id, u32 number

// Both group buttons ask this with opposite sense, which keeps their groups apart: a fresh 11018
// of three stars is skipped by the auto button and taken by the four-star one.
bool inFourStarGroup(uint16_t id) {
    for (uint16_t g : kFourStarGroup)
        if (g == id) return true;
    return false;
}

// Level 1 and rank 0 exactly. A piece at level 2 or rank 1 is passed over by both group buttons,
// in marking and in unmarking alike.
bool fresh(const ItemData* item) { return item->getItemLevel() == 1 && item->getItemRank() == 0; }

// A piece without a template counts as 0 stars, which lies within the auto button's range and
// outside the four-star test.
int starOf(const ItemData* item) {
    const ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(item->getItemID());
    return t ? t->getItemStar() : 0;
}
}  // namespace

QZ_LayerListItemSale* QZ_LayerListItemSale::create(int32_t mode) {
    QZ_LayerListItemSale* list = new QZ_LayerListItemSale();
    return engine::autoreleasedIfInit(list, list->init(mode));
}

QZ_LayerListItemSale::QZ_LayerListItemSale() : QZ_LayerItemRowList("scrollsize") {
    // Registered before init() runs, so the undoing belongs in the destructor and does not depend
    // on how far init() got.
    SocketManager::getInstance()->registerResponseObject(
        ItemMsg::kSellReply, callfuncND_selector(QZ_LayerListItemSale::onServerMsgRecv), this);
}

QZ_LayerListItemSale::~QZ_LayerListItemSale() {
    // Left registered, the manager would still hold a handler on a destroyed target; the check
    // skips the call once the socket client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pSelectCount);
    engine::safeRelease(m_pSelectAllNode);
    engine::safeRelease(m_pSelectThreeStarMenu);
    engine::safeRelease(m_pSelectFourStarMenu);
    engine::safeRelease(m_pAutoSelectMenu);
    engine::safeRelease(m_pThreeStarLabel);
    engine::safeRelease(m_pFourStarLabel);
}

// The order matters: makeRow() passes the sub type to the rows, readLayouts() binds the nodes that
// initSelectMenu() and refreshCount() use, and the table has to exist before onResetWnd() reloads
// it.
bool QZ_LayerListItemSale::init(int32_t mode) {
    if (!QZ_LayerWindow::init()) return false;
    setSubType(mode);
    readLayouts(kLayout);
    createTable(true);
    initSelectMenu();
    onResetWnd();
    return true;
}

void QZ_LayerListItemSale::onResetWnd() {
    // Rebuilt from the store and not patched, so pieces the store has dropped vanish here too.
    // This comes before the reload because the cells index into m_candidates.
    m_candidates->removeAllObjects();
    for (ItemData* item : *ItemManager::getInstance()->equipArray)
        if (item->getItemGerID() == 0) m_candidates->addObject(item);
    refreshCount();
    reloadTable();
}

void QZ_LayerListItemSale::refreshCount() {
    // Counted afresh on each call, so calling it twice does no harm and no caller has to track
    // single changes.
    m_marked = 0;
    for (engine::Ref* r : *m_candidates)
        if (static_cast<ItemData*>(r)->getReadyForSell()) ++m_marked;
    if (m_pSelectCount) m_pSelectCount->setString(QZ_Format::fill("%d", m_marked));
}

// Below the decompose level only the auto button; from it on the menu button, its menu closed.
void QZ_LayerListItemSale::initSelectMenu() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Strictly below: with a limit of 30, level 29 gets the auto button and level 30 the menu.
    bool low = role->getLevel() < role->getItemdeComposeLimit();
    if (m_pSelectAllNode) m_pSelectAllNode->setVisible(!low);
    if (m_pAutoSelectMenu) m_pAutoSelectMenu->setVisible(low);
    if (!low) showMenu(false);
}

// m_menuOpen is written together with the visibility, since the toggle relies on the flag and
// never asks the nodes.
void QZ_LayerListItemSale::showMenu(bool open) {
    for (engine::Node* n : {m_pSelectThreeStarMenu, m_pSelectFourStarMenu, m_pThreeStarLabel, m_pFourStarLabel})
        if (n) n->setVisible(open);
    m_menuOpen = open;
}

// The group handlers call this as well, so choosing a group from the open menu closes it.
void QZ_LayerListItemSale::onSelectAllMenuClicked(engine::Ref*) { showMenu(!m_menuOpen); }

// Marks (then, at the next press, unmarks) the new pieces of three stars or fewer, the four-star
// group's ids aside.
void QZ_LayerListItemSale::onAutoClicked(engine::Ref*) {
    // The flag decides the direction, not the marks already set: a press that unmarks also clears
    // matching pieces marked by hand. Of a fresh two-star piece, a fresh four-star piece and a
    // three-star piece at level 2, the first press marks just the first.
    for (engine::Ref* r : *m_candidates) {
        auto* item = static_cast<ItemData*>(r);
        if (fresh(item) && starOf(item) <= 3 && !inFourStarGroup(item->getItemID()))
            item->setReadyForSell(!m_autoState);
    }
    m_autoState = !m_autoState;
    onSelectAllMenuClicked(nullptr);
    dirty();
}

// Marks (then unmarks) the new pieces of four stars and of the four-star group's ids.
void QZ_LayerListItemSale::onSelectFourStarClicked(engine::Ref*) {
    // Exactly four stars, or one of the listed ids whatever its stars; a fresh five-star piece
    // outside those ids belongs to neither group. The separate flag lets both groups be marked at
    // the same time.
    for (engine::Ref* r : *m_candidates) {
        auto* item = static_cast<ItemData*>(r);
        if (fresh(item) && (starOf(item) == 4 || inFourStarGroup(item->getItemID())))
            item->setReadyForSell(!m_fourStarState);
    }
    onSelectAllMenuClicked(nullptr);
    m_fourStarState = !m_fourStarState;
    dirty();
}

void QZ_LayerListItemSale::onCloseClicked(engine::Ref*, unsigned int) {
    engine::log("onCloseClicked");
    // The records outlive this list, and the sale takes marked items from the whole bag, so a mark
    // left behind would go into a later sale. Cleared before the pop, while the candidates are
    // still at hand.
    for (engine::Ref* r : *m_candidates) static_cast<ItemData*>(r)->setReadyForSell(false);
    popLayer(true);
}

// Any marked item of the bag with gems set, listed here or not, stops the sale with the gem box.
void QZ_LayerListItemSale::onCommitClicked(engine::Ref*, unsigned int) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    // The whole scan has to pass before anything is sent. The first hit returns with all marks
    // kept, so the player can come back to the same choice.
    for (ItemData* item : *ItemManager::getInstance()->itemDataArray) {
        if (!item->getReadyForSell() || !gems->checkEquHasInlayPrecious(item->getItemUID())) continue;
        message->showMessage("", QZ_TextMgr::getText("60000130").c_str(), QZ_TextMgr::getText("60000010").c_str(),
                             QZ_TextMgr::getText("60000011").c_str(), this,
                             menu_selector(QZ_LayerListItemSale::goPrecious), nullptr);
        return;
    }
    engine::log("onSaleClicked");
    // The waiting message goes up before the request; a successful reply takes it down in
    // onServerMsgRecv().
    message->showMessage("", kWaitSeconds);
    ItemManager::getInstance()->cs_item_sell();
}

void QZ_LayerListItemSale::goPrecious(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(11, 0, false);
}

// 10608: u8 result; on 1 u16 n, n x (u8 type, u16 value id, u32 number): what the sale gave. The
// store, registered first, has removed the sold items (or cleared the marks on a failure).
void QZ_LayerListItemSale::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    ReplyReader r(b);
    uint8_t result = 0;
    // An unreadable result ends here just like any value other than 1, and no reward is parsed.
    if (!r.u8(result) || result != 1) return;
    uint16_t n = 0;
    r.u16(n);
    // Two rewards make a body of 17 bytes: 1 for the result, 2 for n and 2 x 7 for the entries.
    // The loop runs on the bounded count, not on n itself, and stops at the first field it cannot
    // read, so a half-read entry is not added.
    uint32_t count = r.bounded(n, kRewardEntryBytes);
    engine::Array* rewards = engine::Array::create();
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t type = 0;
        uint16_t id = 0;
        uint32_t amount = 0;
        if (!r.u8(type) || !r.u16(id) || !r.u32(amount)) break;
        rewards->addObject(RewardTempleteValue::create()->setType(type)->setValueID(id)->setNumber(amount));
    }
    // Until this rebuild the candidates still hold the sold pieces, so it comes before the popup
    // is laid over the list.
    onResetWnd();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(rewards, 0)) pushLayer(popup, false);
}

// A cell that holds a row rebinds it; an empty one gets a new row.
TableViewCell* QZ_LayerListItemSale::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) cell = TableViewCell::create();
    // A reused cell may still carry a row from another index, so past the end it is emptied: with
    // 5 candidates, index 5 gives a bare cell.
    if (idx >= m_candidates->count()) {
        cell->removeAllChildren();
        return cell;
    }
    auto* item = static_cast<ItemData*>(m_candidates->objectAtIndex(idx));
    // The row must stay the cell's first child. With another kind of node at index 0 the cast
    // gives null, and a new row is added beside what the cell already holds.
    QZ_NodeItemUnit* row =
        cell->getChildrenCount()
            ? dynamic_cast<QZ_NodeItemUnit*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)))
            : nullptr;
    if (row) row->onResetData(m_subType, item);
    else placeAtMiddle(cell, makeRow(item, idx));
    return cell;
}

QZ_NodeItemUnit* QZ_LayerListItemSale::makeRow(ItemData* item, unsigned) {
    return QZ_NodeItemUnit::create(m_subType, item);
}

bool QZ_LayerListItemSale::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    // The base class gets its own names first. The strings are the layout's names and must match
    // it exactly; "SelectCount" has no prefix, unlike the others.
    QZ_BIND_BASE(QZ_LayerItemRowList);
    QZ_BIND_MEMBER("SelectCount", engine::LabelTTF*, m_pSelectCount);
    QZ_BIND_MEMBER("m_pSelectAllNode", engine::Node*, m_pSelectAllNode);
    QZ_BIND_MEMBER("m_pSelectThreeStarMenu", engine::Node*, m_pSelectThreeStarMenu);
    QZ_BIND_MEMBER("m_pSelectFourStarMenu", engine::Node*, m_pSelectFourStarMenu);
    QZ_BIND_MEMBER("m_pAutoSelectMenu", engine::Node*, m_pAutoSelectMenu);
    QZ_BIND_MEMBER("m_pThreeStarLabel", engine::Node*, m_pThreeStarLabel);
    QZ_BIND_MEMBER("m_pFourStarLabel", engine::Node*, m_pFourStarLabel);
    return false;
}

engine::SEL_MenuHandler QZ_LayerListItemSale::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onAutoClicked", QZ_LayerListItemSale::onAutoClicked);
    // Sharing the handler means sharing m_autoState: what one of these two buttons marked, the
    // other unmarks at its press.
    QZ_BIND_MENU("onSelectThreeStarClicked", QZ_LayerListItemSale::onAutoClicked);
    QZ_BIND_MENU("onSelectFourStarClicked", QZ_LayerListItemSale::onSelectFourStarClicked);
    QZ_BIND_MENU("onSelectAllMenuClicked", QZ_LayerListItemSale::onSelectAllMenuClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListItemSale::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerListItemSale::onCloseClicked);
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerListItemSale::onCommitClicked);
    return nullptr;
}
