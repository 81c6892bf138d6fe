/*
 * Shows one shop's goods in a table for which the window is both data source and delegate.
 * create() stores the shop id, then init() measures a row, reads the layout to get the panel and
 * calls the virtual onResetWnd(), which leads to refreshShop(). The table takes its rows from
 * getListedGoods(), so a derived list changes the content by overriding that method and
 * onResetWnd(). Once listenForPurchases() has been called, a successful purchase reply takes the
 * same refresh path.
 */
#include "Game/Shop/QZ_ShopBase.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/QZ_ShopSubItem.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"

namespace {
constexpr uint8_t kBought = 1;
}

QZ_ShopBase* QZ_ShopBase::create(uint16_t shopID) {
    auto* list = new QZ_ShopBase();
    // Set before init(), which already uses the id for the sample row and the first refresh.
    list->setShopID(shopID);
    return engine::autoreleasedIfInit(list, list->init());
}

QZ_ShopBase::QZ_ShopBase() : m_layoutFile(kLayout) {}

QZ_ShopBase::~QZ_ShopBase() {
    // Ends the registration made by listenForPurchases(), so that no reply reaches a destroyed
    // window.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pPanel);
}

bool QZ_ShopBase::init() {
    if (!QZ_LayerWindow::init()) return false;
    // A sample row without goods is made just for its size, ahead of the first reload, because
    // cellSizeForTable() answers from m_cellSize.
    if (QZ_ShopSubItem* probe = QZ_ShopSubItem::create(m_shopID, nullptr, false)) m_cellSize = probe->getCellSize();
    QZ_LayoutFile::readInto(this, m_layoutFile, this);
    if (!m_pPanel) {
        engine::log("QZ_ShopBase: no panel in %s", m_layoutFile.c_str());
        return false;
    }
    PlatformHelper::convertScollerViewSuitable(m_pPanel);
    onResetWnd();
    return true;
}

bool QZ_ShopBase::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("panel", engine::Node*, m_pPanel);
    return false;
}

engine::SEL_MenuHandler QZ_ShopBase::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onBackClicked", QZ_ShopBase::onBackClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_ShopBase::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The table is made on the first call that finds a panel and is kept afterwards. Passing false
// lets a derived list rebuild its filtered goods before the table reads them. An unknown shop id
// leaves m_shop null, which the base list shows as zero rows.
void QZ_ShopBase::refreshShop(bool reload) {
    m_shop = QZ_ShopManager::getInstance()->getShopInfoByID(m_shopID);
    if (!m_table) {
        if (!m_pPanel) return;
        m_table = TableView::create(this, m_pPanel->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pPanel->addChild(m_table);
    }
    if (reload) m_table->reloadData();
}

void QZ_ShopBase::onResetWnd() { refreshShop(true); }

engine::Array* QZ_ShopBase::getListedGoods() const { return m_shop ? m_shop->getGoodsArray() : nullptr; }

engine::Size QZ_ShopBase::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_ShopBase::numberOfCellsInTableView(TableView*) {
    engine::Array* goods = getListedGoods();
    return goods ? goods->count() : 0;
}

TableViewCell* QZ_ShopBase::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = m_reuseCells ? table->dequeueCell() : nullptr;
    // A recycled cell still carries the row of its former index, so it is emptied before the new
    // row goes in.
    if (cell) cell->removeAllChildrenWithCleanup(true);
    else cell = TableViewCell::create();
    engine::Array* goods = getListedGoods();
    if (goods && idx < goods->count()) {
        auto* item = static_cast<QZ_ShopGoodsItem*>(goods->objectAtIndex(idx));
        if (QZ_ShopSubItem* row = QZ_ShopSubItem::create(m_shopID, item, false)) {
            row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
            cell->addChild(row);
        }
    }
    return cell;
}

void QZ_ShopBase::onBackClicked(engine::Ref*) {
    engine::log("onCloseClicked");
    popLayer(true);
}

void QZ_ShopBase::listenForPurchases() {
    SocketManager::getInstance()->registerResponseObject(
        ShopMsg::kBuyReply, callfuncND_selector(QZ_ShopBase::onServerMsgRecv), this);
}

// 10705: u8 result; 1 a purchase went through.
void QZ_ShopBase::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer || number != ShopMsg::kBuyReply) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    // A reply too short to read, or any other result, leaves the list as it is.
    if (r.u8(result) && result == kBought) onResetWnd();
}
