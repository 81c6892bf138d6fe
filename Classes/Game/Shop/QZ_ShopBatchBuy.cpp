/*
 * Lets the player step a purchase count up and down and sends the purchase on confirm. init()
 * takes the goods, price and currency, and fixes the balance and the largest count once, so later
 * balance changes are not seen while the popup is open. The step buttons change m_count within
 * those bounds and then call dirty(), while onResetWnd() writes the count into the labels.
 */
#include "Game/Shop/QZ_ShopBatchBuy.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopScreenKit.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_ShopBatchBuy* QZ_ShopBatchBuy::create(uint16_t shopID, uint16_t goodsID, uint8_t kind, int32_t price) {
    auto* popup = new QZ_ShopBatchBuy();
    return engine::autoreleasedIfInit(popup, popup->init(shopID, goodsID, kind, price));
}

QZ_ShopBatchBuy::~QZ_ShopBatchBuy() {
    engine::safeRelease(m_pOpenCount);
    engine::safeRelease(m_pOpenText);
}

bool QZ_ShopBatchBuy::init(uint16_t shopID, uint16_t goodsID, uint8_t kind, int32_t price) {
    if (!QZ_LayerWindow::init()) return false;
    m_shopID = shopID;
    m_goodsID = goodsID;
    m_kind = kind;
    m_price = price;
    // Without a balance for this currency the largest count keeps its initial 1, and the increase
    // buttons cannot pass it.
    if (ShopScreenKit::balance(kind, m_balance))
        m_maxCount = kind == ShopView::kGold ? ShopView::kGoldBatchMax : ShopView::kCoinBatchMax;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_ShopBatchBuy::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOpenCount", engine::LabelTTF*, m_pOpenCount);
    QZ_BIND_MEMBER("m_pOpenText", engine::LabelTTF*, m_pOpenText);
    return false;
}

engine::SEL_MenuHandler QZ_ShopBatchBuy::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onCancleOpen", QZ_ShopBatchBuy::onCancleOpen);
    QZ_BIND_MENU("onConfirmOpen", QZ_ShopBatchBuy::onConfirmOpen);
    QZ_BIND_MENU("onDec10", QZ_ShopBatchBuy::onDec10);
    QZ_BIND_MENU("onDec1", QZ_ShopBatchBuy::onDec1);
    QZ_BIND_MENU("onInc1", QZ_ShopBatchBuy::onInc1);
    QZ_BIND_MENU("onInc10", QZ_ShopBatchBuy::onInc10);
    return nullptr;
}

engine::SEL_ControlHandler QZ_ShopBatchBuy::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_ShopBatchBuy::onResetWnd() {
    if (m_pOpenCount) m_pOpenCount->setString(QZ_Format::fill("%d", m_count));
    if (m_pOpenText) m_pOpenText->setString(QZ_Format::fill("购买%d个", m_count));
}

// The limit is applied in 64 bits before the cast to int, so a very large balance cannot be cut
// off. A balance of 500 at price 100 gives 5; a price of 0 or less skips the division and gives
// the largest count.
int QZ_ShopBatchBuy::affordable() const {
    return m_price > 0 ? static_cast<int>(std::min<int64_t>(m_balance / m_price, m_maxCount)) : m_maxCount;
}

void QZ_ShopBatchBuy::onDec1(engine::Ref*) {
    m_count = m_count < 2 ? 1 : m_count - 1;
    dirty();
}

void QZ_ShopBatchBuy::onDec10(engine::Ref*) {
    // 12 becomes 2, while 11 and anything below it become 1.
    m_count = m_count < 11 ? 1 : m_count - 10;
    dirty();
}

void QZ_ShopBatchBuy::onInc1(engine::Ref*) {
    if (m_count < m_maxCount) {
        if (!covers(m_count + 1)) ShopScreenKit::showNotEnough(m_kind);
        else ++m_count;
    } else {
        m_count = m_maxCount;
    }
    dirty();
}

// Takes the full step if the balance covers it, else as many as it pays for, else shows the
// message. With a largest count of 99, price 100 and balance 500, a count of 1 aims at 11, fails,
// and lands on 5; from 95 the target is 99, not 105.
void QZ_ShopBatchBuy::onInc10(engine::Ref*) {
    int target = m_count + 9 < m_maxCount ? m_count + 10 : m_maxCount;
    if (covers(target)) m_count = target;
    else if (covers(m_count + 1)) m_count = affordable();
    else ShopScreenKit::showNotEnough(m_kind);
    dirty();
}

void QZ_ShopBatchBuy::onConfirmOpen(engine::Ref*) {
    engine::log("onConfirmOpen");
    // The popup closes whether or not the manager accepts the purchase, since its return value is
    // not used.
    if (m_count > 0) QZ_ShopManager::getInstance()->cs_shop_buy(m_shopID, m_goodsID, static_cast<uint8_t>(m_count));
    popLayer(false);
}

void QZ_ShopBatchBuy::onCancleOpen(engine::Ref*) { popLayer(false); }
