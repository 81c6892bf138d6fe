/*
 * Runs a paged window in which m_nIndex is the shared notion of the current page. changeSubLayer
 * sets it, then either moveTable slides there at once, or cs_activity_info asks the server for the
 * event's units and the reply calls moveTable. moveTable starts the slide and hands over to
 * updateCell, which settles the pager and picks the inner scroll that touches are passed to. A
 * finished horizontal drag comes back through scrollViewDidScroll and snapTarget to
 * changeSubLayer. Static pages must be added before onResetWnd, which counts them and sizes the
 * container and the button row.
 */
#include "Game/Activity/QZ_LayerAllEvent.h"

#include <cmath>
#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerEventBtn.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_MainLayerGiftMoney.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using namespace ActivityHubIds;

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
QZ_MoneyEevntManager* events() { return QZ_MoneyEevntManager::getInstance(); }

// The activity a type code opens directly: the entry screen's codes but the recruitment's.
const char* keyOfType(int type) { return type == kEntryOnlyType ? nullptr : QZ_LayerActivityEntry::keyOfType(type); }

// Gives null outside the list: with 3 events, indexes 0 to 2 are valid and 3 or -1 yield null. The
// signed check comes before the cast, as a negative index would turn into a huge unsigned one.
QZ_MoneyEevntData* eventAt(int index) {
    engine::Array* list = events()->getEventList();
    if (index < 0 || index >= int(list->count())) return nullptr;
    return static_cast<QZ_MoneyEevntData*>(list->objectAtIndex(static_cast<unsigned>(index)));
}

// A null event counts as one without units, so the result of a failed lookup can be passed in
// directly.
bool hasUnits(QZ_MoneyEevntData* event) { return event && event->getUnitList()->count() > 0; }
}  // namespace

QZ_LayerAllEvent* QZ_LayerAllEvent::create(int type, bool moneyEvents) {
    auto* hub = new QZ_LayerAllEvent();
    return engine::autoreleasedIfInit(hub, hub->init(type, moneyEvents));
}

QZ_LayerAllEvent::QZ_LayerAllEvent() {
    QZ_MoneyEevntManager::getInstance();
    // The registration names this object as the target, so the destructor has to take it back
    // before the hub is gone.
    QZ_Replies::registerAll(this,
                            {MoneyEventMsg::kListReply, MoneyEventMsg::kInfoReply, ActivityHubMsg::kUpdateCoin,
                             ActivityHubMsg::kUpdateGold, ActivityHubMsg::kUpdateGoldBonus,
                             ActivityHubMsg::kUpdateReputation, MoneyEventMsg::kSignInfoReply},
                            callfuncND_selector(QZ_LayerAllEvent::onServerMsgRecv));
    engine::log("---QZ_LayerAllEvent::QZ_LayerAllEvent ctor=%x---", static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
}

QZ_LayerAllEvent::~QZ_LayerAllEvent() {
    QZ_Replies::unregisterAll(this);
    // Pager and table are children that are torn down only later, by the base class, so their
    // pointers back to this hub are cleared first. Both are null if init stopped early.
    if (m_pager) m_pager->setDelegate(nullptr);
    if (m_table) {
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
    }
    // This release pairs with the retain in init.
    engine::safeRelease(m_container);
    engine::safeRelease(m_pNodeNaveigation);
    engine::safeRelease(m_pNodeShow);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pNodeEffect);
    engine::safeRelease(m_pCoin);
    engine::safeRelease(m_pGold);
    engine::safeRelease(m_pReputation);
    engine::log("----QZ_LayerAllEvent::~QZ_LayerAllEvent dtor=%x---", static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
}

bool QZ_LayerAllEvent::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // A member the layout does not supply keeps its null initialiser, which is why the code below
    // tests these nodes and labels before using them.
    QZ_BIND_MEMBER("m_pNodeNaveigation", engine::Node*, m_pNodeNaveigation);
    QZ_BIND_MEMBER("m_pNodeShow", engine::Node*, m_pNodeShow);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pNodeEffect", engine::Node*, m_pNodeEffect);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    QZ_BIND_MEMBER("m_pGold", engine::LabelTTF*, m_pGold);
    QZ_BIND_MEMBER("m_pReputation", engine::LabelTTF*, m_pReputation);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAllEvent::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onTeamClick", QZ_LayerAllEvent::onTeamClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAllEvent::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerAllEvent::init(int type, bool moneyEvents) {
    if (!QZ_LayerWindow::init()) return false;
    m_money = moneyEvents;
    message()->removeALLMessage();
    QZ_LayoutFile::readInto(this, kHubLayout, this);
    setZOrder(kHubZOrder);
    QZ_ActivityData::getInstance()->refreshAllActivity();
    // Money pages are counted from the list the manager already holds. In static mode both counts
    // are still 0 here and grow once pages are added.
    if (m_money) m_pageCount = m_cellCount = eventCount();
    m_staticCount = 0;
    if (m_pNodeShow) m_pageSize = m_pNodeShow->getContentSize();
    // The sample button is only measured. Its size has to be known before the reloadData below,
    // because cellSizeForTable answers with it.
    if (QZ_LayerEventBtn* sample = QZ_LayerEventBtn::create(0, 3, 2)) m_cellSize = sample->getSize();

    if (m_pNodeNaveigation) {
        m_table = TableView::create(this, m_pNodeNaveigation->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Horizontal);
        m_table->setDelegate(this);
        m_pNodeNaveigation->addChild(m_table);
        m_table->reloadData();
    }
    m_container = engine::Layer::create();
    // The hub keeps its own reference because its methods work on the container directly, not
    // through the pager.
    m_container->retain();
    m_container->setContentSize(engine::Size(m_pageCount * m_pageSize.width, m_pageSize.height));
    m_container->setPosition(engine::Point::ZERO);
    engine::Size pagerSize = m_pNodeScroller ? m_pNodeScroller->getContentSize() : m_pageSize;
    m_pager = engine::ScrollView::create(pagerSize, m_container);
    m_pager->setDirection(engine::ScrollViewDirection::Horizontal);
    m_pager->setDelegate(this);
    // The pager takes no touches by itself: the hub's touch handlers forward them, so that a drag
    // can be given to either the pager or the page's inner scroll.
    m_pager->setTouchEnabled(false);
    if (m_pNodeScroller)
        m_pNodeScroller->addChild(m_pager);
    else
        addChild(m_pager);

    // The requests are sent from an action rather than directly from init.
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerAllEvent::newList)));
    setTouchEnabled(true);
    showCurrencies();
    m_nNowType = type;
    engine::log("QZ_LayerAllEvent::init m_nNowType=%d m_iCoinIndex=%d, nodeWidth=%.f", m_nNowType, m_iCoinIndex,
                m_pageSize.width);
    // Order matters here: the group's pages are put in first, onResetWnd then counts them and
    // sizes the container, and only after that can a page be chosen. An activity without a
    // position leaves page 0 current.
    if (const char* key = keyOfType(type)) {
        QZ_ActivityData* activities = QZ_ActivityData::getInstance();
        activities->refreshLayerWindowByName(key, this);
        onResetWnd();
        const int position = activities->getActivityPos(key);
        if (position >= 0) changeSubLayer(position);
    }
    resetAllShowPage(false);
    engine::log("QZ_LayerActivityEntry after resetAllShowPage : %ld", static_cast<long>(std::time(nullptr)));
    // When no key was found above, nothing has moved yet. This first move selects the current
    // button and, in money mode, builds the page if its event already has units.
    moveTable(m_nIndex);
    engine::log("QZ_LayerActivityEntry after moveTable : %ld", static_cast<long>(std::time(nullptr)));
    return true;
}

void QZ_LayerAllEvent::newList() {
    cs_activity_get_list();
    QZ_DragonTreasureData::getInstance()->cs_dragontreasure_open();
    QZ_SevenConsumeManager::getInstance()->cs_sevenConsume_open();
}

// Gold and bonus gold are shown as one sum: 120 gold and 30 bonus read 150. That is why a change
// of either one redraws the labels.
void QZ_LayerAllEvent::showCurrencies() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (m_pCoin) m_pCoin->setString(role->getNumChangeShow(role->getCoin()));
    if (m_pGold) m_pGold->setString(QZ_Format::fill("%d", role->getGold() + role->getGoldBoune()));
    if (m_pReputation) m_pReputation->setString(QZ_Format::fill("%d", role->getReputation()));
}

int QZ_LayerAllEvent::eventCount() const { return static_cast<int>(events()->getEventList()->count()); }

// The page count before the call becomes the page's tag and its place in the strip: with pages 600
// wide, the third window gets tag 2 and x 1200. Both maps are filled together so that tag and key
// can be looked up either way; a key added twice leads to its latest page. The container is not
// resized here, that is left to onResetWnd.
void QZ_LayerAllEvent::addStaticWindow(QZ_LayerWindow* window, const std::string& key) {
    if (!window || !m_container) return;
    const int tag = m_pageCount;
    const float y = m_pNodeShow ? m_pNodeShow->getPosition().y : 0.0f;
    window->setPosition(engine::Point(tag * m_pageSize.width, y));
    m_container->addChild(window, 0, tag);
    m_tagToKey[tag] = key;
    m_keyToTag[key] = tag;
    ++m_staticCount;
    ++m_pageCount;
    engine::log("QZ_LayerAllEvent::addStaticWindow name=(%s) tag=%d", key.c_str(), m_pageCount);
}

std::vector<std::string> QZ_LayerAllEvent::getStaticKeys() const {
    std::vector<std::string> keys;
    // The map is ordered by tag, so walking it gives the keys from the first page to the last.
    for (const auto& [tag, key] : m_tagToKey) keys.push_back(key);
    return keys;
}

int QZ_LayerAllEvent::getActivityPosByName(const std::string& key) const {
    auto it = m_keyToTag.find(key);
    return it == m_keyToTag.end() ? -1 : it->second;
}

// Page tags and activity positions are two different numberings joined by the key. If an activity
// stands at position 4 of the activity data and its page has tag 1, this turns 1 into 4 and
// getPosByStaticIndex turns 4 back into 1.
int QZ_LayerAllEvent::getStaticIndexByPos(int tag) const {
    auto it = m_tagToKey.find(tag);
    return it == m_tagToKey.end() ? -1 : QZ_ActivityData::getInstance()->getActivityPos(it->second);
}

int QZ_LayerAllEvent::getPosByStaticIndex(int position) const {
    const char* key = QZ_ActivityData::getInstance()->getActivityNameByIndex(position);
    return key ? getActivityPosByName(key) : -1;
}

int QZ_LayerAllEvent::getCoinIndex() const {
    engine::log("QZ_LayerAllEvent::getCoinIndex %d", m_iCoinIndex);
    return m_iCoinIndex;
}

void QZ_LayerAllEvent::onTeamClick(engine::Ref*) { popLayer(true); }

void QZ_LayerAllEvent::cs_activity_get_list() { events()->cs_activity_get_list(); }

void QZ_LayerAllEvent::cs_activity_info(int activityID) {
    QZ_MoneyEevntData* event = events()->getEventDataByActivityID(static_cast<uint16_t>(activityID));
    // With the units already in hand there is nothing to wait for, so the waiting message goes and
    // the page is shown at once.
    if (hasUnits(event)) {
        message()->removeALLMessage();
        moveTable(m_nIndex);
        return;
    }
    message()->showMessage(" ", kInfoWait);
    if (m_pendingActivity == activityID) return;  // asked already, the reply moves the table
    // One id is remembered at a time. Turning to the same event again before the reply only shows
    // the message again, while another event's id replaces it and is requested.
    m_pendingActivity = activityID;
    events()->cs_activity_info(static_cast<uint16_t>(activityID));
}

// 10109 coin, 10110 reputation, 10111 gold, 10112 bonus gold: the role has stored them. 11902:
// a changed list resets the hub. 11911: u16 activity id (ignored): the page is built. 11946: the
// entry screen is built again (the hub goes with it once this dispatch is over).
void QZ_LayerAllEvent::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
        case ActivityHubMsg::kUpdateCoin:
        case ActivityHubMsg::kUpdateGold:
        case ActivityHubMsg::kUpdateGoldBonus:
        case ActivityHubMsg::kUpdateReputation: showCurrencies(); break;
        case MoneyEventMsg::kListReply:
            // A list that has not changed leaves the pages and the current index as they are.
            if (events()->gethasChange()) dirty();
            break;
        case MoneyEventMsg::kInfoReply: {
            message()->removeALLMessage();
            uint16_t id = 0;
            ReplyReader(buffer).read(id);
            // Clearing the pending id lets the same event be requested again later. The move goes
            // to m_nIndex, which changeSubLayer set before it asked, so the reply completes that
            // page change.
            m_pendingActivity = -1;
            moveTable(m_nIndex);
            break;
        }
        case MoneyEventMsg::kSignInfoReply: {
            // The main scene of the hub's own scene: an ancestor, or the scene's child of its tag.
            QZ_SceneMain* main = nullptr;
            engine::Node* top = this;
            for (engine::Node* n = getParent(); n && !main; n = n->getParent()) {
                main = dynamic_cast<QZ_SceneMain*>(n);
                top = n;
            }
            // After the loop without a match, top is the root of the tree. If it is still this
            // hub, there is no parent and so no scene to search.
            if (!main && top != this) main = dynamic_cast<QZ_SceneMain*>(top->getChildByTag(QZ_SceneMain::kTag));
            if (main) main->enterLayer(6, 6, false);
            break;
        }
        default: break;
    }
}

void QZ_LayerAllEvent::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_money) {
        // The tags are gathered in a list first because removing a child while walking the
        // container's own array would shift the entries still to be visited. Tags below
        // m_staticCount belong to static pages and stay.
        m_pageCount = eventCount();
        // Every money page goes (they are built again when reached), also those past the new count.
        std::vector<engine::Node*> pages;
        if (engine::Array* children = m_container->getChildren())
            for (unsigned i = 0; i < children->count(); ++i) {
                auto* page = static_cast<engine::Node*>(children->objectAtIndex(i));
                if (page->getTag() >= m_staticCount) pages.push_back(page);
            }
        for (engine::Node* page : pages) page->removeFromParentAndCleanup(true);
    } else {
        m_pageCount = static_cast<int>(m_tagToKey.size());
    }
    // The inner scroll may belong to a page just removed, so the pointer is dropped before a touch
    // can reach it.
    m_innerScroll = nullptr;
    // The index and the cell count are set before reloadData, since the table asks for the count
    // and tableCellAtIndex selects the button that matches m_nIndex.
    m_nIndex = 0;
    m_cellCount = m_pageCount;
    if (m_table) m_table->reloadData();
    m_container->setContentSize(engine::Size(m_pageCount * m_pageSize.width, m_pageSize.height));
    m_container->setPosition(engine::Point::ZERO);
    moveTable(0);
}

void QZ_LayerAllEvent::changeSubLayer(int index) {
    engine::log("QZ_LayerActivityEntry changeSubLayer : %ld", static_cast<long>(std::time(nullptr)));
    if (!m_money) {
        // The activity position is turned into a page tag, as everything below works with tags. If
        // there is no page for it, the number is used as it is.
        const int tag = getPosByStaticIndex(index);
        if (tag >= 0) index = tag;
    }
    // This is the path of a drag too short to turn the page: the container jumps back to the
    // page's place, for example x -1200 for index 2 and width 600, and nothing is rebuilt.
    if (index == m_nIndex) {
        m_container->setPosition(engine::Point(-m_nIndex * m_pageSize.width, m_container->getPosition().y));
        return;
    }
    removeChildByTag(kPopupTag, true);
    if (index < m_staticCount) {
        m_nIndex = index;
    } else {
        // Events are numbered from 0 after the static pages. A page past the end of the event list
        // means the list has shrunk, so the hub is marked for a reset instead of moving.
        const int at = index - m_staticCount;
        if (index < 0 || eventCount() < at + 1) {
            dirty();
            return;
        }
        // The index is set before the units are checked, because the move made on the reply reads
        // it.
        m_nIndex = index;
        QZ_MoneyEevntData* event = eventAt(at);
        if (!hasUnits(event)) {
            cs_activity_info(event->getActivityID());
            return;
        }
        message()->removeALLMessage();
    }
    moveTable(m_nIndex);
}

// The row is scrolled in whole cells. With a view of 500, cells of 100 and 8 buttons, 5 are
// visible: index 0 gives 0, index 3 gives -200, so button 2 stands first and 3 second. Index 4 has
// only 4 buttons left from itself on, so the row stops at its end, -300. With 3 buttons all fit
// and the offset stays 0.
float QZ_LayerAllEvent::navigationOffset(float viewWidth, float cellWidth, int count, int index) {
    if (cellWidth <= 0) return 0.0f;
    const int visible = static_cast<int>(viewWidth / cellWidth);
    if (count - index < visible) return visible < count ? (visible - count) * cellWidth : 0.0f;
    return index < 1 ? 0.0f : (1 - index) * cellWidth;
}

void QZ_LayerAllEvent::moveTable(int) {
    // The current index decides, whatever the argument. Only a money-event hub builds money pages
    // (a static hub before its pages are added would put event 0's page under page tag 0).
    const int at = m_nIndex - m_staticCount;
    if (m_money && !m_container->getChildByTag(m_nIndex) && at >= 0 && at < eventCount()) {
        QZ_MoneyEevntData* event = eventAt(at);
        if (hasUnits(event)) {
            // The page index is the tag of this holder, not of the detail inside it. The lookup
            // above uses the tag to avoid building a page twice, and updateCell expects the detail
            // to be the holder's first child.
            engine::Layer* holder = engine::Layer::create();
            holder->setPosition(engine::Point(m_nIndex * m_pageSize.width, 0));
            m_container->addChild(holder, 0, m_nIndex);
            if (QZ_LayerEventDetail* page = QZ_LayerEventDetail::create(event->getActivityID())) {
                page->setPosition(engine::Point(0, m_pNodeShow ? m_pNodeShow->getPosition().y : 0.0f));
                holder->addChild(page);
            }
        }
    }
    // While this is set, scrollViewDidScroll ignores the pager, so the slide is not taken for a
    // drag that needs snapping. updateCell clears it.
    m_moving = true;
    m_innerScroll = nullptr;
    // A slide still under way is stopped first. Otherwise two moves would pull at the container
    // and the older one would call updateCell too early.
    m_container->stopActionByTag(kMoveActionTag);
    if (m_table) {
        const int n = m_money ? eventCount() : m_staticCount;
        m_table->setContentOffset(
            engine::Point(navigationOffset(m_table->getViewSize().width, m_cellSize.width, n, m_nIndex), 0), true);
    }
    engine::Action* move = engine::Sequence::create(
        engine::MoveTo::create(kMoveSeconds, engine::Point(-m_nIndex * m_pageSize.width, 0)),
        engine::CallFunc::create(this, callfunc_selector(QZ_LayerAllEvent::updateCell)), nullptr);
    move->setTag(kMoveActionTag);
    m_container->runAction(move);
    changeSelectByIndex();
    engine::log("QZ_LayerAllEvent::moveTable index=%d offset=(%.f,%.f)", m_nIndex, m_container->getPosition().x,
                m_container->getPosition().y);
    // The neighbours are made visible for the slide; updateCell hides them again for most kinds of
    // page.
    resetAllShowPage(false);
}

void QZ_LayerAllEvent::updateCell() {
    m_moving = false;
    m_pager->stopScrolling();
    m_container->stopActionByTag(engine::ScrollView::kScrollActionTag);
    // The delegate is taken off while the offset is set, because m_moving is already false and a
    // scroll callback now could start another snap.
    m_pager->setDelegate(nullptr);
    m_pager->setContentOffset(engine::Point(-m_nIndex * m_pageSize.width, m_pager->getContentOffset().y), false);
    m_pager->setDelegate(this);
    m_innerScroll = nullptr;
    bool ownScroll = false;
    engine::Node* page = m_container->getChildByTag(m_nIndex);
    // What the page is decides where vertical drags go: to the scroll of a gift page, to that of a
    // page offering InnerScroll, or to the table of an event's detail. A page of another kind
    // leaves m_innerScroll null, and each drag on it counts as horizontal.
    if (auto* gift = dynamic_cast<QZ_MainLayerGiftMoney*>(page)) {
        ownScroll = true;
        m_innerScroll = gift->getScrollow();
    } else if (auto* inner = dynamic_cast<EventHub::InnerScroll*>(page)) {
        ownScroll = true;
        m_innerScroll = inner->getHubScroll();
    } else if (page && m_nIndex >= m_staticCount && page->getChildren() && page->getChildren()->count() > 0) {
        if (auto* detail = dynamic_cast<QZ_LayerEventDetail*>(page->getChildren()->objectAtIndex(0)))
            m_innerScroll = detail->getTable();
    }
    engine::log("QZ_LayerAllEvent::updateCell offset=(%.f,%.f)", m_pager->getContentOffset().x,
                m_pager->getContentOffset().y);
    // Pages of the first two kinds skip this step, so their neighbours stay visible after the
    // slide.
    if (!ownScroll) resetAllShowPage(true);
}

void QZ_LayerAllEvent::resetAllShowPage(bool onlyCurrent) {
    engine::log("QZ_LayerAllEvent::resetAllShowPage m_nIndex=%d", m_nIndex);
    engine::Array* pages = m_container ? m_container->getChildren() : nullptr;
    if (!pages) return;
    for (unsigned i = 0; i < pages->count(); ++i) {
        auto* page = static_cast<engine::Node*>(pages->objectAtIndex(i));
        const int tag = page->getTag();
        // With m_nIndex 3, onlyCurrent leaves page 3 visible alone, and otherwise pages 2, 3 and 4
        // show.
        page->setVisible(onlyCurrent ? tag == m_nIndex : std::abs(tag - m_nIndex) <= 1);
    }
}

engine::Node* QZ_LayerAllEvent::buttonAt(int index) const {
    if (!m_table || index < 0) return nullptr;
    TableViewCell* cell = m_table->cellAtIndex(static_cast<unsigned>(index));
    return cell ? cell->getChildByTag(kButtonTag) : nullptr;
}

// A button without a cell at the moment is passed over. It loses nothing, as tableCellAtIndex
// selects the current one when its cell is made.
void QZ_LayerAllEvent::changeSelectByIndex() {
    if (auto* old = dynamic_cast<QZ_LayerEventBtn*>(buttonAt(m_prevIndex))) old->setSelect(false);
    if (auto* now = dynamic_cast<QZ_LayerEventBtn*>(buttonAt(m_nIndex))) now->setSelect(true);
    m_prevIndex = m_nIndex;
}

void QZ_LayerAllEvent::refreshSelectByIndex(int) {
    if (auto* button = dynamic_cast<QZ_LayerEventBtn*>(buttonAt(m_nIndex))) button->dirty();
}

// --- navigation row

engine::Size QZ_LayerAllEvent::cellSizeForTable(TableView*) { return m_cellSize; }

// A negative count would become a huge number as unsigned, so it is raised to 0.
unsigned QZ_LayerAllEvent::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(std::max(0, m_cellCount)); }

TableViewCell* QZ_LayerAllEvent::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::log("idx is %d , staticNum is %d ", static_cast<int>(idx), m_staticCount);
    TableViewCell* cell = table->dequeueEmptiedCell();
    int index = static_cast<int>(idx);
    if (!m_money) {
        // The table counts page tags, but the button is created by activity position. A page whose
        // activity has no position now gets a cell without a button.
        index = getStaticIndexByPos(index);
        if (index < 0) return cell;
    }
    QZ_LayerEventBtn* button = QZ_LayerEventBtn::create(index, m_staticCount, 0);
    if (!button) return cell;
    const engine::Size own = button->getSize();
    button->setPosition(engine::Point((m_cellSize.width - own.width) / 2, (m_cellSize.height - own.height) / 2));
    cell->addChild(button, 0, kButtonTag);
    if (static_cast<int>(idx) == m_nIndex) button->setSelect(true);
    return cell;
}

void QZ_LayerAllEvent::tableCellTouched(TableView*, TableViewCell*) {}

// Snaps the pager to a page once the finger has left a horizontal drag.
void QZ_LayerAllEvent::scrollViewDidScroll(engine::ScrollView* view) {
    // The table reports to this method as well, so other views are turned away first. Snapping
    // also waits until the finger is up, no slide is running and the last touch was a horizontal
    // drag.
    if (view != m_pager || m_pager->isDragging() || m_moving || !m_horizontal) return;
    const bool atRest = static_cast<int>(m_pager->getScrollDistance().x) == 0;
    const int next = snapTarget(m_container->getPosition().x, m_pageSize.width, m_nIndex, atRest, m_cellCount);
    m_pager->stopScrolling();
    m_container->stopActionByTag(kMoveActionTag);
    engine::log("\n nowIndex %d nextIndex \n", next);
    // changeSubLayer takes an activity position in static mode: the page tag is turned into one.
    const int position = m_money ? -1 : getStaticIndexByPos(next);
    changeSubLayer(position >= 0 ? position : next);
}

void QZ_LayerAllEvent::scrollViewDidZoom(engine::ScrollView*) {}

// The page rests at x = -index * pageWidth, so -1200 for index 2 and width 600. Going past it by
// kSnapFlick of a width turns the page while the pager still coasts; once at rest, the drag must
// also reach kSnapRest. At most one page is turned. The lower clamp comes last, so a count of 0
// gives 0 and not -1.
int QZ_LayerAllEvent::snapTarget(float x, float pageWidth, int index, bool atRest, int count) {
    int next = index;
    if (x < -(index + kSnapFlick) * pageWidth) {
        if (!atRest || x <= -(index + kSnapRest) * pageWidth) next = index + 1;
    } else if (x > -(index - kSnapFlick) * pageWidth) {
        if (!atRest || x >= -(index - kSnapRest) * pageWidth) next = index - 1;
    }
    if (next > count - 1) next = count - 1;
    if (next < 0) next = 0;
    return next;
}

// --- touches

void QZ_LayerAllEvent::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool QZ_LayerAllEvent::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!m_pNodeShow || !m_pager || !isVisible()) return false;
    // A visible hub under a hidden ancestor is not on screen, so the touch is refused for it too.
    for (engine::Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    const engine::Point local = m_pNodeShow->convertToNodeSpace(touch->getLocation());
    const engine::Size s = m_pNodeShow->getContentSize();
    if (!(local.x > 0 && local.y > 0 && local.x < s.width && local.y < s.height)) return false;
    // The direction is not known yet, so the pager and the inner scroll both see the touch begin.
    // The first move cancels the one that loses. Without an inner scroll the drag is the pager's
    // from the start.
    m_pager->ccTouchBegan(touch, event);
    m_horizontal = false;
    m_moved = false;
    if (m_innerScroll)
        m_innerScroll->ccTouchBegan(touch, event);
    else
        m_horizontal = true;
    return true;
}

void QZ_LayerAllEvent::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!m_moved && !m_horizontal) {
        const engine::Point d = touch->getLocation() - touch->getPreviousLocation();
        // The distances are compared as whole numbers and a tie goes to the inner scroll: a move
        // of (8, 3) is horizontal, while (4, 4) and (0.9, 0.2), which becomes 0 against 0, are
        // not.
        if (static_cast<int>(std::fabs(d.y)) < static_cast<int>(std::fabs(d.x))) {
            m_horizontal = true;
            if (m_innerScroll) m_innerScroll->ccTouchCancelled(touch, event);
        } else {
            m_pager->ccTouchCancelled(touch, event);
        }
    }
    // Set after the test above, so the direction is decided once per touch and kept until the
    // finger leaves.
    m_moved = true;
    if (m_horizontal)
        m_pager->ccTouchMoved(touch, event);
    else if (m_innerScroll)
        m_innerScroll->ccTouchMoved(touch, event);
}

void QZ_LayerAllEvent::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (m_moved) {
        if (m_horizontal)
            m_pager->ccTouchEnded(touch, event);
        else if (m_innerScroll)
            m_innerScroll->ccTouchEnded(touch, event);
        return;
    }
    // Without a move the touch was a tap and neither side was cancelled, so both that saw it begin
    // must see it end.
    m_pager->ccTouchEnded(touch, event);
    if (!m_horizontal && m_innerScroll) m_innerScroll->ccTouchEnded(touch, event);
}

void QZ_LayerAllEvent::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_pager->ccTouchCancelled(touch, event);
    if (m_innerScroll) m_innerScroll->ccTouchCancelled(touch, event);
}
