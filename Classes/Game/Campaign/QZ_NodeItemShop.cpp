/*
 * Lists the item shop's goods in a vertical table and redraws the rows after a purchase.
 * onLayoutRead builds the table inside the "panel" node, with this object as both data source and
 * delegate. The table then asks back for the row count and for cells, which are drawn from the
 * shop record's goods array.
 */
#include "Game/Campaign/QZ_NodeItemShop.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_TextMgr.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "Game/Campaign/QZ_NodeItemForShop.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/UI/QZ_Message.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_shop_itemlist.ccbi";

engine::Array* goodsOf(QZ_ExplorerShop* shop) { return shop ? shop->getShopItemArray() : nullptr; }
}  // namespace

QZ_NodeItemShop* QZ_NodeItemShop::create(QZ_ExplorerShop* shop) {
    auto* panel = new QZ_NodeItemShop();
    panel = engine::autoreleasedIfInit(panel, panel->init(shop, QZ_ExplorerManager::getInstance()->getItemShop(), kLayout));
    if (panel) panel->onResetWnd();
    return panel;
}

QZ_NodeItemShop::~QZ_NodeItemShop() {
    // The table belongs to the node tree and may outlive this destructor, so it must lose its
    // pointers to this object first.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    engine::safeRelease(m_panel);
}

bool QZ_NodeItemShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_NodeShopSlots);
    QZ_BIND_MEMBER("panel", engine::Node*, m_panel);
    return false;
}

void QZ_NodeItemShop::onLayoutRead() {
    // A throwaway cell is created just to measure its layout; every row then has this size.
    if (QZ_NodeItemForShop* probe = QZ_NodeItemForShop::create()) m_cellSize = probe->getCellSize();
    if (!m_panel) return;
    PlatformHelper::convertScollerViewSuitable(m_panel);
    // The content size is read only after the conversion above, so that the table gets the
    // converted size.
    m_table = TableView::create(this, m_panel->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    m_panel->addChild(m_table);
}

// The shared redraw (root, token count, countdown), then the table from its start.
void QZ_NodeItemShop::onResetWnd() {
    QZ_NodeShopSlots::onResetWnd();
    if (m_table) m_table->reloadData();
}

// Redraws the existing rows in place instead of reloading, which keeps the scroll position. An
// index without a live cell is skipped; its row is drawn from current data when the table asks for
// it.
void QZ_NodeItemShop::onBought() {
    for (unsigned i = 0; m_table && i < m_table->getCellCount(); ++i) {
        TableViewCell* cell = m_table->cellAtIndex(i);
        if (auto* row = cell ? dynamic_cast<QZ_NodeItemForShop*>(cell->getChildByTag(kCellTag)) : nullptr) row->onResetWnd();
    }
    // Clears earlier messages first, so that quick purchases in a row do not queue up their
    // toasts.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000337").c_str());
}

engine::Size QZ_NodeItemShop::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_NodeItemShop::numberOfCellsInTableView(TableView*) {
    engine::Array* goods = goodsOf(getChapterData());
    // A missing shop or goods array counts as an empty table.
    return goods ? goods->count() : 0;
}

void QZ_NodeItemShop::tableCellTouched(TableView*, TableViewCell*) {}

TableViewCell* QZ_NodeItemShop::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Array* goods = goodsOf(getChapterData());
    if (!goods || idx >= goods->count()) return cell;
    if (QZ_NodeItemForShop* row = QZ_NodeItemForShop::create()) {
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        row->setShopItemData(static_cast<QZ_ExplorerShopItemData*>(goods->objectAtIndex(idx)));
        // The tag is how onBought finds the row inside its table cell again.
        cell->addChild(row, 0, kCellTag);
    }
    return cell;
}
