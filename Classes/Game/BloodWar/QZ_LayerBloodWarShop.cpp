/*
 * Sells goods and buffs from two tabs that share a single table. m_tab decides which list, count,
 * cell size and row type the table's callbacks use, so it must be set before the table loads. List
 * replies and purchases go through keepOffset, which saves the scroll position and marks the
 * screen dirty; onResetWnd then reloads the table and puts the position back. A purchase also asks
 * for the affected list again, while a tab change drops the saved position.
 */
#include "Game/BloodWar/QZ_LayerBloodWarShop.h"

#include <algorithm>

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarShopBuff.h"
#include "Game/BloodWar/QZ_NodeBloodWarShopGood.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace BloodWarIds;

namespace {
QZ_ManagerBloodWar* war() { return QZ_ManagerBloodWar::getInstance(); }
}  // namespace

QZ_LayerBloodWarShop* QZ_LayerBloodWarShop::create() {
    auto* screen = new QZ_LayerBloodWarShop();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarShop::~QZ_LayerBloodWarShop() {
    QZ_Replies::unregisterAll(this);
    // The table calls back into this screen, so it goes before the node that holds it is released.
    BloodWarView::dropList(m_table);
    engine::safeRelease(m_pNodeList);
    engine::safeRelease(m_goodsBtn);
    engine::safeRelease(m_buffBtn);
    engine::safeRelease(m_moneyLab);
}

bool QZ_LayerBloodWarShop::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kBuffListReply, kBuyBuffReply, kItemListReply, kBuyItemReply},
                            callfuncND_selector(QZ_LayerBloodWarShop::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kShopLayout, this);
    // One throwaway row of each kind is built to measure it, because the two tabs can have rows of
    // different size. Both sizes must be known before makeList.
    if (QZ_NodeBloodWarShopGood* probe = QZ_NodeBloodWarShopGood::create(0, 0)) m_goodsSize = probe->getNodeSize();
    if (QZ_NodeBloodWarShopBuff* probe = QZ_NodeBloodWarShopBuff::create(0, 0)) m_buffSize = probe->getNodeSize();
    // Set ahead of makeList, since the size and count callbacks answer by tab.
    m_tab = kGoods;
    m_table = BloodWarView::makeList(m_pNodeList, this, this);
    setTouchEnabled(true);
    // Both lists are requested at once, so the buff tab can have its rows before the player first
    // switches to it.
    war()->cs_blood_getItemList();
    war()->cs_blood_getBuffList();
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeList", engine::Node*, m_pNodeList);
    QZ_BIND_MEMBER("m_goodsBtn", engine::ControlButton*, m_goodsBtn);
    QZ_BIND_MEMBER("m_buffBtn", engine::ControlButton*, m_buffBtn);
    QZ_BIND_MEMBER("m_moneyLab", engine::LabelTTF*, m_moneyLab);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarShop::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarShop::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerBloodWarShop::onCloseClick);
    QZ_BIND_CONTROL("onGoodsClick", QZ_LayerBloodWarShop::onGoodsClick);
    QZ_BIND_CONTROL("onBuffClick", QZ_LayerBloodWarShop::onBuffClick);
    return nullptr;
}

void QZ_LayerBloodWarShop::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_goodsBtn) m_goodsBtn->setHighlighted(m_tab == kGoods);
    if (m_buffBtn) m_buffBtn->setHighlighted(m_tab != kGoods);
    BloodWarView::setNumber(m_moneyLab, war()->getCash());
    // Both counts are copied just before the reload, so the table is told the length of the list
    // it is about to read.
    m_goodsCount = war()->m_itemArr.size();
    m_buffCount = war()->m_buffArr.size();
    if (m_table) m_table->reloadData();
    // While this flag is set, the redraw ends without moving the table. A pending m_keepOffset
    // stays set and is used by the next redraw.
    if (m_firstRefresh) {
        m_firstRefresh = false;
        return;
    }
    // The saved position is good for one redraw; it is applied after reloadData so that the range
    // in clamped is that of the new list.
    if (m_keepOffset) {
        m_keepOffset = false;
        if (m_table) m_table->setContentOffset(clamped(m_savedOffset), false);
    }
}

// A place saved from a list of another length (the empty list before the first reply) is held
// inside the reloaded list's range, so the rows never end up out of view.
engine::Point QZ_LayerBloodWarShop::clamped(engine::Point offset) const {
    // m_table must not be null here; onResetWnd checks it before calling.
    engine::Point low = m_table->minContainerOffset(), high = m_table->maxContainerOffset();
    // With a range of -200 to 0, a saved -350 becomes -200 and a saved -80 stays. If the low end
    // lies above the high end, say 120 and 0, the upper bound is raised to 120 and every offset
    // ends up at 120.
    offset.y = std::min(std::max(offset.y, low.y), std::max(high.y, low.y));
    offset.x = std::min(std::max(offset.x, low.x), std::max(high.x, low.x));
    return offset;
}

void QZ_LayerBloodWarShop::keepOffset() {
    // Read now, because the coming reload may move the table.
    if (m_table) m_savedOffset = m_table->getContentOffset();
    m_keepOffset = true;
    dirty();
}

// 20221 and 20226: u8 result and the list (stored by the manager); 20224 and 20229: u8 result.
void QZ_LayerBloodWarShop::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    uint8_t result = 0;
    // A failed purchase or list request shows no toast here and leaves the table alone.
    if (!QZ_Replies::result(data, result) || result != 1) return;
    if (number == kBuyBuffReply || number == kBuyItemReply) {
        BloodWarView::toastKey("90000223");
        // Just the list that was bought from is fetched again. Its reply comes back through this
        // method and redraws a second time, with the new counts.
        if (number == kBuyBuffReply) war()->cs_blood_getBuffList();
        else war()->cs_blood_getItemList();
    }
    keepOffset();
}

void QZ_LayerBloodWarShop::setTab(int tab) {
    m_tab = tab;
    if (m_goodsBtn) m_goodsBtn->setHighlighted(tab == kGoods);
    if (m_buffBtn) m_buffBtn->setHighlighted(tab == kBuffs);
    // A position saved in one tab means nothing in the other tab's list, so it is dropped before
    // the redraw.
    m_keepOffset = false;
    dirty();
}

void QZ_LayerBloodWarShop::onGoodsClick(engine::Ref*, unsigned int) { setTab(kGoods); }
void QZ_LayerBloodWarShop::onBuffClick(engine::Ref*, unsigned int) { setTab(kBuffs); }
void QZ_LayerBloodWarShop::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

engine::Size QZ_LayerBloodWarShop::cellSizeForTable(TableView*) {
    // A tab value that is neither of the two gives an empty size, matching the count of 0 in
    // numberOfCellsInTableView.
    return m_tab == kGoods ? m_goodsSize : m_tab == kBuffs ? m_buffSize : engine::Size();
}

unsigned QZ_LayerBloodWarShop::numberOfCellsInTableView(TableView*) {
    engine::log("m_nLength:%d", static_cast<int>(m_goodsCount));
    engine::log("m_nLength2:%d", static_cast<int>(m_buffCount));
    return m_tab == kGoods ? m_goodsCount : m_tab == kBuffs ? m_buffCount : 0;
}

TableViewCell* QZ_LayerBloodWarShop::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // The tab picks the array; both hold the same item type, so the rest of the method needs the
    // tab again just for the row class.
    bwShopItem* item = (m_tab == kGoods ? war()->m_itemArr : war()->m_buffArr).at(idx);
    if (!item) return cell;
    engine::log("id:%d,times:%d", item->m_id, item->m_times);
    // The two row classes are different types, so one branch is cast to their common base to give
    // the conditional expression a single type.
    QZ_LayerWindow* row = m_tab == kGoods ? static_cast<QZ_LayerWindow*>(QZ_NodeBloodWarShopGood::create(item->m_id, item->m_times))
                                          : QZ_NodeBloodWarShopBuff::create(item->m_id, item->m_times);
    engine::Size size = cellSizeForTable(table);
    if (row) {
        // Centres the row: a 400 by 90 cell puts it at (200, 45).
        row->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
        cell->addChild(row);
    }
    return cell;
}
