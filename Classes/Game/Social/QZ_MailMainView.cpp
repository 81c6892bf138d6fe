/*
 * Runs the mail window: three tabs over QZ_MailData in one table, unread badges, and a batch
 * button that draws rewards on the system tab and deletes on the personal tab. Choosing a tab
 * calls the store's request and marks the window dirty; most replies do the latter too, and
 * onResetWnd rebuilds the rows from the store. A batch has two halves: collectBatch picks the ids
 * and fills m_rewards before the request, and the reply shows the popup from that list. m_rewards
 * must therefore stay untouched between the two.
 */
#include "Game/Social/QZ_MailMainView.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Social/MailIds.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Social/QZ_MailSelectMore.h"
#include "Game/Social/QZ_MailSubItem.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

using namespace MailIds;

namespace {
// The constructor and the destructor both walk this list, so a number added here is registered and
// unregistered alike. It also needs a fitting case in onServerMsgRecv, or it just marks the window
// dirty.
const uint16_t kReplies[] = {kDrawReply, kUnreadReply, kInfoReply, kDeleteReply, kAgreeReply, kMoreReply, kDeleteAllReply};
constexpr uint8_t kRewardItem = 1;
constexpr uint8_t kRewardGeneral = 2;
// Number of reward entries from which a batch uses the multi-box popup.
constexpr unsigned kMultiBoxFrom = 9;
constexpr const char* kDeleteAllText = "一键删除";
constexpr const char* kTakeAllText = "一键领取";

QZ_MailData* data() { return QZ_MailData::getInstance(); }

void addReward(engine::Array* list, uint8_t type, uint32_t id, uint32_t number, bool merged) {
    // With merging, an entry of the same type and id takes the number: item 7 three times and then
    // twice becomes one entry of 5. The type is part of the match, so an item and a general with
    // the same id stay apart.
    if (merged)
        for (engine::Ref* o : *list) {
            auto* v = static_cast<RewardTempleteValue*>(o);
            if (v->getType() == type && v->getValueID() == id) {
                v->setNumber(v->getNumber() + number);
                return;
            }
        }
    RewardTempleteValue* v = RewardTempleteValue::create();
    v->setType(type);
    v->setValueID(static_cast<uint16_t>(id));
    v->setNumber(number);
    list->addObject(v);
}

// The selected and disabled images serve as stores for the ticked and unticked look, and the
// chosen frame is copied into the normal image. If an image is not a sprite, the item stays
// unchanged.
void tick(engine::MenuItemImage* item, bool on) {
    if (!item) return;
    auto* from = dynamic_cast<engine::Sprite*>(on ? item->getSelectedImage() : item->getDisabledImage());
    auto* to = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    if (from && to && from->displayFrame()) to->setDisplayFrame(from->displayFrame());
}

// At zero only the node is hidden and the label keeps its old text, so a label outside that node
// would go on showing it.
void counter(engine::Node* node, LabelFX* label, int count) {
    if (node) node->setVisible(count >= 1);
    if (count >= 1 && label) label->setString(std::to_string(count));
}

void showSelected(engine::MenuItemImage* item, bool on) {
    if (!item) return;
    if (on) item->selected();
    else item->unselected();
}
}  // namespace

QZ_MailMainView* QZ_MailMainView::create() {
    auto* window = new QZ_MailMainView();
    return engine::autoreleasedIfInit(window, window->init());
}

// The array is retained because create() hands out an autoreleased one, and it has to last as long
// as the window.
QZ_MailMainView::QZ_MailMainView() : m_rewards(engine::Array::create()) {
    m_rewards->retain();
    setWndccb(kMainLayout);
    for (uint16_t number : kReplies)
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_MailMainView::onServerMsgRecv),
                                                             this);
}

QZ_MailMainView::~QZ_MailMainView() {
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t number : kReplies) SocketManager::getInstance()->unregisterResponseObject(number, this);
    m_cache.releaseAll();
    engine::safeRelease(m_more);
    engine::safeRelease(m_rewards);
    engine::safeRelease(m_pMailNumPreson);
    engine::safeRelease(m_pMailNumSystem);
    engine::safeRelease(m_pMailNumUnion);
    engine::safeRelease(m_pPreson);
    engine::safeRelease(m_pSystem);
    engine::safeRelease(m_pUnion);
    engine::safeRelease(m_pPositionSign);
    engine::safeRelease(m_pNodeMailUnion);
    engine::safeRelease(m_pNodeMailPerson);
    engine::safeRelease(m_pNodeMailSystem);
    engine::safeRelease(m_pSelectAllMenuItem);
    engine::safeRelease(m_pSelectAllNode);
    engine::safeRelease(m_pAutoGetAllLabel);
}

bool QZ_MailMainView::init() {
    if (!QZ_LayerWindowEx::init()) return false;
    // The items are bound only once the base init has run, so this cannot move to the constructor.
    for (engine::MenuItemImage* item : {m_pPreson, m_pSystem, m_pUnion})
        if (item) item->setZoomOnTouchDown(false);
    onResetWnd();
    return true;
}

bool QZ_MailMainView::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_MEMBER("MailNumPreson", LabelFX*, m_pMailNumPreson);
    QZ_BIND_MEMBER("MailNumSystem", LabelFX*, m_pMailNumSystem);
    QZ_BIND_MEMBER("MailNumUnion", LabelFX*, m_pMailNumUnion);
    QZ_BIND_MEMBER("Preson", engine::MenuItemImage*, m_pPreson);
    QZ_BIND_MEMBER("System", engine::MenuItemImage*, m_pSystem);
    QZ_BIND_MEMBER("Union", engine::MenuItemImage*, m_pUnion);
    QZ_BIND_MEMBER("PositionSign", engine::Node*, m_pPositionSign);
    QZ_BIND_MEMBER("m_pNodeMailUnion", engine::Node*, m_pNodeMailUnion);
    QZ_BIND_MEMBER("m_pNodeMailPerson", engine::Node*, m_pNodeMailPerson);
    QZ_BIND_MEMBER("m_pNodeMailSystem", engine::Node*, m_pNodeMailSystem);
    QZ_BIND_MEMBER("m_pSelectAllMenuItem", engine::MenuItemImage*, m_pSelectAllMenuItem);
    QZ_BIND_MEMBER("m_pSelectAllNode", engine::Node*, m_pSelectAllNode);
    QZ_BIND_MEMBER("m_pAutoGetAllLabel", engine::LabelTTF*, m_pAutoGetAllLabel);
    return false;
}

engine::SEL_MenuHandler QZ_MailMainView::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("OnClose", QZ_MailMainView::OnClose);
    QZ_BIND_MENU("OnSelectSystem", QZ_MailMainView::OnSelectSystem);
    QZ_BIND_MENU("OnSelectPreson", QZ_MailMainView::OnSelectPreson);
    QZ_BIND_MENU("OnSelectUnion", QZ_MailMainView::OnSelectUnion);
    QZ_BIND_MENU("OnWriteNewMail", QZ_MailMainView::OnWriteNewMail);
    QZ_BIND_MENU("onSelectAllClick", QZ_MailMainView::onSelectAllClick);
    QZ_BIND_MENU("onAutoGetClick", QZ_MailMainView::onAutoGetClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_MailMainView::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_MailMainView::onInitDidFinish() {
    QZ_LayerWindowEx::onInitDidFinish();
    // Measured before the table is created, since the table asks for the cell size while loading.
    if (QZ_MailSubItem* probe = QZ_MailSubItem::create()) m_cellSize = probe->getDesignSize();
    m_more = QZ_MailSelectMore::create();
    engine::safeRetain(m_more);
    if (m_more) m_more->setCurrentTable(m_table);
    if (m_pPositionSign) {
        // Adapts the area first, because the table takes its content size on the next line.
        PlatformHelper::convertScollerViewSuitable(m_pPositionSign);
        m_tableView = TableView::create(this, m_pPositionSign->getContentSize());
        m_tableView->setDirection(engine::ScrollViewDirection::Vertical);
        m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_tableView->setDelegate(this);
        m_tableView->setTouchEnabled(true);
        m_pPositionSign->addChild(m_tableView);
        m_tableView->reloadData();
        m_tableView->setContentOffset(m_tableView->minContainerOffset());
    }
    OnRequestMails();
}

void QZ_MailMainView::OnRequestMails() {
    data()->cs_mail_info(m_table);
    // Redraws without waiting for the reply, so the tab shows at once what the store already holds
    // for it.
    dirty();
}

void QZ_MailMainView::refreshCounters() {
    counter(m_pNodeMailPerson, m_pMailNumPreson, data()->queryMailUnRead(kTabPerson));
    counter(m_pNodeMailSystem, m_pMailNumSystem, data()->queryMailUnRead(kTabSystem));
    counter(m_pNodeMailUnion, m_pMailNumUnion, data()->queryMailUnRead(kTabGuild));
}

void QZ_MailMainView::onResetWnd() {
    refreshCounters();
    // The guild tab offers no select-all, in line with collectBatch, which returns nothing for it.
    if (m_pSelectAllNode) m_pSelectAllNode->setVisible(m_table == kTabSystem || m_table == kTabPerson);
    showSelected(m_pPreson, m_table == kTabPerson);
    showSelected(m_pSystem, m_table == kTabSystem);
    showSelected(m_pUnion, m_table == kTabGuild);
    if (m_pAutoGetAllLabel) {
        // The same button has a different effect on each tab, and its text follows. On the guild
        // tab neither branch runs, so the old text stays.
        if (m_table == kTabPerson) m_pAutoGetAllLabel->setString(kDeleteAllText);
        else if (m_table == kTabSystem) m_pAutoGetAllLabel->setString(kTakeAllText);
    }
    // Badges and tab items are drawn even without a table. The rest needs one and ends by
    // scrolling back to the top.
    if (!m_tableView) return;
    if (m_more) m_more->setCurrentTable(m_table);
    m_cache.freeAll();
    m_tableView->reloadData();
    m_tableView->setContentOffset(m_tableView->minContainerOffset());
}

void QZ_MailMainView::onMessage(uint32_t, engine::Ref*) { dirty(); }

void QZ_MailMainView::clearRewards() { m_rewards->removeAllObjects(); }

void QZ_MailMainView::addRewards(const sMailCell& mail, bool merged) {
    // Each pair holds the id first and the amount second.
    for (const auto& item : mail.reward.items) addReward(m_rewards, kRewardItem, item.first, item.second, merged);
    for (const auto& ger : mail.reward.generals) addReward(m_rewards, kRewardGeneral, ger.first, ger.second, merged);
}

engine::Size QZ_MailMainView::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_MailMainView::numberOfCellsInTableView(TableView*) {
    // One row more than there are mails, for the m_more cell at the end.
    return static_cast<unsigned>(data()->getMails(m_table).size()) + 1;
}

// A new cell takes the select-all state.
TableViewCell* QZ_MailMainView::tableCellAtIndex(TableView* table, unsigned idx) {
    if (m_more) m_more->setCurrentTable(m_table);
    bool made = false;
    TableViewCell* cell = m_cache.tableCell(table, idx, data()->getMails(m_table), m_more, m_cellSize, made);
    // Relies on the cache adding a new cell at the back of its list. A reused cell is left alone,
    // so a tick the player changed survives scrolling.
    if (made) m_cache.cells().back()->setSelectStatus(m_selectAll);
    return cell;
}

void QZ_MailMainView::tableCellTouched(TableView*, TableViewCell*) {}

void QZ_MailMainView::scrollViewDidScroll(engine::ScrollView*) {}

void QZ_MailMainView::scrollViewDidZoom(engine::ScrollView*) {}

void QZ_MailMainView::selectTab(uint8_t tab) {
    // Goes through the click handler so that the flag, the tick image and the cells change
    // together. It must run before m_table changes, as the comparison needs the old tab.
    if (tab != m_table && m_selectAll) onSelectAllClick(nullptr);
    m_table = tab;
    // Drops the old tab's cells. Tapping the current tab again does so too, and the cells built
    // next take the select-all state, which loses single changes.
    m_cache.releaseAll();
    OnRequestMails();
}

void QZ_MailMainView::OnSelectSystem(engine::Ref*) { selectTab(kTabSystem); }

void QZ_MailMainView::OnSelectPreson(engine::Ref*) { selectTab(kTabPerson); }

void QZ_MailMainView::OnSelectUnion(engine::Ref*) {
    // Does not go through selectTab, so the select-all flag and the cached cells stay as they are.
    // Moving on to the system or personal tab then switches select-all off.
    m_table = kTabGuild;
    OnRequestMails();
}

void QZ_MailMainView::OnClose(engine::Ref*) { popLayer(false); }

void QZ_MailMainView::OnWriteNewMail(engine::Ref*) {
    if (QZ_MailEdit* editor = QZ_MailEdit::create()) pushLayer(editor, true);
}

// The sender is not used, which lets selectTab and the batch reply call this with nullptr to
// switch the state off.
void QZ_MailMainView::onSelectAllClick(engine::Ref*) {
    m_selectAll = !m_selectAll;
    tick(m_pSelectAllMenuItem, m_selectAll);
    for (QZ_MailSubItem* cell : m_cache.cells()) cell->setSelectStatus(m_selectAll);
}

std::vector<uint64_t> QZ_MailMainView::collectBatch() {
    // Old rewards are cleared even when nothing is collected afterwards, so a later popup cannot
    // show those of an earlier request.
    clearRewards();
    std::vector<uint64_t> ids;
    if (m_table != kTabSystem && m_table != kTabPerson) return ids;
    // Only one mail type counts on each tab. Other mail is passed over even when it is ticked.
    int type = m_table == kTabSystem ? kTypeReward : kTypePersonal;
    auto take = [&](const sMailCell& mail) {
        ids.push_back(mail.mailID);
        // Merged, so the popup shows one entry with the sum for a reward that several mails
        // contain.
        if (m_table == kTabSystem) addRewards(mail, true);
    };
    if (m_selectAll) {
        // Walks the store's mails rather than the cells, because a mail not yet scrolled into view
        // has no cell. Such a mail counts as ticked: of 30 fitting mails with 8 cells, one of them
        // unticked, 29 are taken.
        for (const auto& mail : data()->getMails(m_table)) {
            if (mail->type != type) continue;
            bool unticked = false;
            for (QZ_MailSubItem* cell : m_cache.cells())
                if (cell->getMailUid() == mail->mailID && !cell->getIsSelect()) unticked = true;
            if (!unticked) take(*mail);
        }
    } else {
        for (QZ_MailSubItem* cell : m_cache.cells()) {
            if (!cell->getIsSelect()) continue;
            // A cell can outlast its record. The query then finds nothing and the cell is skipped.
            const sMailCell* mail = data()->getTab(m_table)->query(cell->getMailUid());
            if (mail && mail->type == type) take(*mail);
        }
    }
    return ids;
}

void QZ_MailMainView::onAutoGetClick(engine::Ref*) {
    // An empty selection sends nothing. Otherwise m_rewards now holds what the reply will show.
    std::vector<uint64_t> ids = collectBatch();
    if (ids.empty()) return;
    data()->cs_mail_delete_all(ids, m_table == kTabSystem ? kBatchDraw : kBatchDelete);
}

void QZ_MailMainView::pushRewardPopup(bool multiBox) {
    // Counts entries, not amounts: nine of one merged item are a single entry. With no entries no
    // popup is made, and 12 entries without multiBox go to QZ_LayerRewardMore.
    unsigned n = m_rewards->count();
    QZ_LayerWindow* popup = nullptr;
    if (n == 1) {
        auto* v = static_cast<RewardTempleteValue*>(m_rewards->objectAtIndex(0));
        QZ_LayerRewardOne* one = QZ_LayerRewardOne::create(v->getType(), v->getValueID(), v->getNumber());
        if (one) one->setShareType(kRewardShareType);
        popup = one;
    } else if (multiBox && n >= kMultiBoxFrom) {
        // The popup takes a held copy over.
        engine::Array* copy = engine::Array::createWithArray(m_rewards);
        copy->retain();
        popup = QZ_LayerMultiBoxShow::create(copy, false);
    } else if (n > 1) {
        popup = QZ_LayerRewardMore::create(m_rewards, 0);
    }
    if (popup) pushLayer(popup, false);
}

// 11407 (u8 result), 11443 (u8 result, u8 batch type) after the store has handled them; the
// other numbers mark the window dirty, 11421 redraws the counters at once.
void QZ_MailMainView::onServerMsgRecv(engine::Node*, void* raw) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(raw, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    switch (number) {
        case kDrawReply:
            // A failed or unreadable result ends here without a redraw, and m_rewards keeps its
            // content until it is next cleared.
            if (!r.u8(result) || result != 1) return;
            if (m_rewards->count() == 0) {
                dirty();
                return;
            }
            // Redraws at once instead of marking the window dirty, so the rows are up to date
            // before the popup covers them.
            onResetWnd();
            pushRewardPopup(false);
            return;
        case kDeleteAllReply: {
            uint8_t batch = 0;
            if (!r.u8(result) || result != 1) return;
            r.u8(batch);
            // The cells go first because their mails may have left the store. The switch-off that
            // follows then finds no cells and resets just the flag and the tick image.
            m_cache.releaseAll();
            if (m_selectAll) onSelectAllClick(nullptr);
            // Only a drawn batch has rewards to show, while a deleted one just leads to the
            // redraw.
            if (batch == kBatchDraw) pushRewardPopup(true);
            dirty();
            return;
        }
        case kUnreadReply: refreshCounters(); return;
        default: dirty(); return;
    }
}
