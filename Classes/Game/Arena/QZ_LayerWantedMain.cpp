/*
 * Lists wanted tasks on two tabs, those not begun (tab 1) and those begun (tab 2), with counts,
 * score and bonus. onResetWnd() does the main work: it sorts the shared task list into m_rows for
 * the current tab, measures that tab's row type and reloads the table, which then reads m_rows and
 * m_rowSize through the data source methods. Tab clicks and server replies therefore change a
 * little state and call it again. Both tabs must use the same row class for measuring and for
 * building cells.
 */
#include "Game/Arena/QZ_LayerWantedMain.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/QZ_LayerWantedReward.h"
#include "Game/Arena/QZ_NodeWantedBeginState.h"
#include "Game/Arena/QZ_NodeWantedDoing.h"
#include "Game/Arena/WantedScreenIds.h"
#include "Game/Arena/WantedText.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Campaign/WantedIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace WantedUi;

namespace {
QZ_DataWanted* wanted() { return QZ_DataWanted::getInstance(); }
// Gives null when the button has no such image or it is not a sprite; showFrame() then leaves the
// button as it is.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}
void showFrame(engine::MenuItemImage* item, engine::SpriteFrame* frame) {
    if (!item || !frame) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage())) sprite->setDisplayFrame(frame);
}
}  // namespace

QZ_LayerWantedMain* QZ_LayerWantedMain::create() {
    auto* screen = new QZ_LayerWantedMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// An array from create() is autoreleased, so it is retained here to last as long as the screen;
// the destructor gives that reference back.
QZ_LayerWantedMain::QZ_LayerWantedMain() : m_rows(engine::Array::create()) { m_rows->retain(); }

QZ_LayerWantedMain::~QZ_LayerWantedMain() {
    QZ_Replies::unregisterAll(this);
    // The table holds this object as a plain pointer and may live on a little longer if retained
    // elsewhere.
    if (m_table) m_table->setDelegate(nullptr);
    m_rows->release();
    for (engine::SpriteFrame*& f : m_frames) engine::safeRelease(f);
    for (engine::LabelTTF** l : {&m_pLabelWantedScore, &m_pLabelPercentPlus, &m_pLabelList, &m_pLabelDoing})
        engine::safeRelease(*l);
    engine::safeRelease(m_pItemList);
    engine::safeRelease(m_pItemDoing);
    for (engine::Node** n : {&m_pNodeNoWanted, &m_pNodeNoWantedDoing, &m_pScroll, &m_pScrollBack}) engine::safeRelease(*n);
}

bool QZ_LayerWantedMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    wanted();  // its handlers run first
    QZ_Replies::registerAll(this, {WantedIds::kInfoReply, WantedIds::kDrawReply, WantedIds::kChoseGerReply,
                                   WantedIds::kStartReply, WantedIds::kRefreshReply, WantedIds::kAccelerateReply},
                            callfuncND_selector(QZ_LayerWantedMain::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMainLayout, this);
    // Without the m_pScroll node there is no table, which is why later code tests m_table before
    // using it.
    if (m_pScroll) {
        m_table = TableView::create(this, m_pScroll->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
    }
    engine::MenuItemImage* items[] = {m_pItemList, m_pItemDoing};
    // Each button fills two entries, normal then selected: the list button 0 and 1, the doing
    // button 2 and 3. They must be read before the first onResetWnd(), which overwrites the normal
    // images, and are retained because a replaced frame could otherwise be freed.
    for (int k = 0; k < 2; ++k) {
        if (!items[k]) continue;
        engine::safeRetain(m_frames[2 * k] = frameOf(items[k]->getNormalImage()));
        engine::safeRetain(m_frames[2 * k + 1] = frameOf(items[k]->getSelectedImage()));
    }
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerWantedMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelWantedScore", engine::LabelTTF*, m_pLabelWantedScore);
    QZ_BIND_MEMBER("m_pLabelPercentPlus", engine::LabelTTF*, m_pLabelPercentPlus);
    QZ_BIND_MEMBER("m_pLabelList", engine::LabelTTF*, m_pLabelList);
    QZ_BIND_MEMBER("m_pLabelDoing", engine::LabelTTF*, m_pLabelDoing);
    QZ_BIND_MEMBER("m_pItemList", engine::MenuItemImage*, m_pItemList);
    QZ_BIND_MEMBER("m_pItemDoing", engine::MenuItemImage*, m_pItemDoing);
    QZ_BIND_MEMBER("m_pNodeNoWanted", engine::Node*, m_pNodeNoWanted);
    QZ_BIND_MEMBER("m_pNodeNoWantedDoing", engine::Node*, m_pNodeNoWantedDoing);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScrollBack", engine::Node*, m_pScrollBack);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWantedMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onWantedListClick", QZ_LayerWantedMain::onWantedListClick);
    QZ_BIND_MENU("onWantedDoingClick", QZ_LayerWantedMain::onWantedDoingClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerWantedMain::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWantedMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerWantedMain::showTabFrames() {
    // The active tab shows its selected frame as its normal image. On tab 1 the buttons get frames
    // 1 and 2, on tab 2 frames 0 and 3.
    showFrame(m_pItemList, m_frames[m_tab == 1 ? 1 : 0]);
    showFrame(m_pItemDoing, m_frames[m_tab == 2 ? 3 : 2]);
}

void QZ_LayerWantedMain::onResetWnd() {
    // Both notices are hidden first, so at most the current tab's one is shown again below.
    if (m_pNodeNoWanted) m_pNodeNoWanted->setVisible(false);
    if (m_pNodeNoWantedDoing) m_pNodeNoWantedDoing->setVisible(false);
    QZ_DataWanted* data = wanted();
    m_rows->removeAllObjects();
    int started = 0, startable = 0;
    // Both counts are taken whichever tab is open, since both labels show at once. With begin
    // times 0, 500 and 0 there are 2 startable and 1 started task, so tab 1 gets two rows and tab
    // 2 one.
    for (engine::Ref* o : *data->getTaskList()) {
        bool begun = static_cast<WantedServerInfo*>(o)->getBeginTime() != 0;
        begun ? ++started : ++startable;
        // True for begun tasks on tab 2 and for tasks not begun on tab 1, so a task never appears
        // on both.
        if (begun == (m_tab == 2)) m_rows->addObject(o);
    }
    if (m_pLabelList) m_pLabelList->setString(QZ_Format::fillKey(kStartableCount, startable));
    if (m_pLabelDoing) m_pLabelDoing->setString(QZ_Format::fillKey(kRunningCount, started));
    if (m_tab == 1) {
        // Created just for its size. The two row classes may differ in height, so this is measured
        // again on each refresh, before the table reloads.
        QZ_NodeWantedBeginState* probe = QZ_NodeWantedBeginState::create();
        m_rowSize = probe ? probe->getNodeSize() : engine::Size();
        if (startable == 0 && m_pNodeNoWanted) m_pNodeNoWanted->setVisible(true);
    } else {
        QZ_NodeWantedDoing* probe = QZ_NodeWantedDoing::create();
        m_rowSize = probe ? probe->getNodeSize() : engine::Size();
        if (started == 0 && m_pNodeNoWantedDoing) m_pNodeNoWantedDoing->setVisible(true);
    }
    showTabFrames();
    if (m_table) {
        // Read before the reload, which can move the list. The flag serves one refresh and is then
        // cleared, so a later tab change does not inherit an old offset.
        engine::Point offset = m_table->getContentOffset();
        m_table->reloadData();
        if (m_keepOffset) {
            m_table->setContentOffset(offset);
            m_keepOffset = false;
        }
    }
    if (m_pLabelWantedScore) m_pLabelWantedScore->setString(QZ_Format::fill("%d", data->getWantedScore()));
    if (m_pLabelPercentPlus) m_pLabelPercentPlus->setString(WantedText::percentPlus(data->getWantedScore(), data->getPercentPlus()));
}

engine::Size QZ_LayerWantedMain::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerWantedMain::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_rows->count()); }

TableViewCell* QZ_LayerWantedMain::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An index past the rows gives a cell with nothing added instead of reading beyond the array.
    if (idx >= m_rows->count()) return cell;
    // The cast relies on m_rows being filled from the task list alone, as onResetWnd() does.
    auto* task = static_cast<WantedServerInfo*>(m_rows->objectAtIndex(idx));
    engine::Node* row = nullptr;
    if (m_tab == 1) {
        if (QZ_NodeWantedBeginState* r = QZ_NodeWantedBeginState::create()) {
            r->setInfo(task);
            row = r;
        }
    } else if (QZ_NodeWantedDoing* r = QZ_NodeWantedDoing::create()) {
        r->setInfo(task);
        row = r;
    }
    if (row) {
        // Half the list's width and half the row's height: for a list 600 wide and rows 120 high
        // this is (300, 60).
        row->setPosition(engine::Point((m_pScroll ? m_pScroll->getContentSize().width : 0) / 2, m_rowSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

void QZ_LayerWantedMain::onWantedListClick(engine::Ref*) {
    // Clicking the open tab again does nothing, so the list is not reloaded and keeps its place.
    if (m_tab == 1) return;
    m_tab = 1;
    onResetWnd();
}

void QZ_LayerWantedMain::onWantedDoingClick(engine::Ref*) {
    if (m_tab == 2) return;
    m_tab = 2;
    onResetWnd();
}

void QZ_LayerWantedMain::onCloseClick(engine::Ref*) { popLayer(false); }

// 17602, 17611: a refresh. 17604: u8 result; 1 or 2: the reward screen (hiding this one), then the
// task info is asked again. 17615, 17617: u8 result; 1 keeps the list's place. 17606: nothing.
void QZ_LayerWantedMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Runs before the number is looked at, so a registered reply clears the messages even when its
    // case does nothing else or its result is a failure.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    switch (number) {
        case WantedIds::kInfoReply:
        case WantedIds::kStartReply: onResetWnd(); return;
        case WantedIds::kDrawReply:
            if (!r.u8(result) || (result != 1 && result != 2)) return;
            // The new task info is requested even if the reward screen could not be created; its
            // reply arrives as kInfoReply and rebuilds the list.
            if (QZ_LayerWantedReward* reward = QZ_LayerWantedReward::create()) pushLayer(reward, true);
            wanted()->cs_rewardTask_info();
            return;
        case WantedIds::kRefreshReply:
        case WantedIds::kAccelerateReply:
            if (!r.u8(result) || result != 1) return;
            // Must be set before onResetWnd(), which reads it. The player acted on one row, so the
            // list should not jump away from it.
            m_keepOffset = true;
            onResetWnd();
            return;
        default: return;
    }
}
