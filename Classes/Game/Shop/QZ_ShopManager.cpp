/*
 * Holds the goods catalogue, the shops and the lucky-draw boxes, and sends the shop requests to
 * the server. The constructor loads goods and shops; the look-ups then search those arrays in
 * order and return pointers to the manager's own entries. Purchase limits are judged from the
 * counts kept in the goods, so cs_shop_buy() can refuse a purchase without asking the server. The
 * other requests are sent without such a check.
 */
#include "Game/Shop/QZ_ShopManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/ShopIds.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace ShopMsg;

namespace {

}  // namespace

QZ_ShopManager::QZ_ShopManager()
    : QZ_ManagerSingleton("QZ_ShopManager", {kBoxItemReply, kBoxItemMultiReply, kBoxShopReply, kBoxBangReply, kBuyReply,
                                             kBuyNumReply, kBoxShopInfoReply, kDanEatReply, kBoxTimeReply}),
      m_goods(engine::Array::createRetained()),
      m_shops(engine::Array::createRetained()),
      m_boxes(engine::Array::createRetained()) {
    engine::log("QZ_ShopManager::QZ_ShopManager");
    // Goods are loaded before shops because shops list the catalogue's own entries. A failed load
    // is only logged, and the manager stays in use with whatever was loaded.
    if (!initShopGoods()) engine::log("initShopGoods failed.");
    if (!initShopData()) engine::log("initShopData failed.");
}

QZ_ShopManager::~QZ_ShopManager() {
    engine::log("QZ_ShopManager::~QZ_ShopManager");
    m_shops->release();
    m_goods->release();
    m_boxes->release();
}

// ---------------------------------------------------------------- look-ups

QZ_ShopInfo* QZ_ShopManager::getShopInfoByID(uint16_t shopID) const {
    for (engine::Ref* r : *m_shops) {
        auto* shop = static_cast<QZ_ShopInfo*>(r);
        // The stored id is 32 bits wide and is cut to 16 for the comparison, so 65537 would match
        // 1.
        if (static_cast<uint16_t>(shop->getShopID()) == shopID) return shop;
    }
    return nullptr;
}

QZ_ShopGoodsItem* QZ_ShopManager::getShopGoodsItemByID(uint16_t goodsID) const {
    for (engine::Ref* r : *m_goods) {
        auto* goods = static_cast<QZ_ShopGoodsItem*>(r);
        if (goods->getGoodsID() == goodsID) return goods;
    }
    engine::log("can't find goods id: %u", static_cast<unsigned>(goodsID));
    return nullptr;
}

// Null means either an unknown shop or goods that this shop does not list; the log line is the
// same for both.
QZ_ShopGoodsItem* QZ_ShopManager::getShopGoodsItemInShop(uint16_t shopID, uint16_t goodsID) const {
    if (QZ_ShopInfo* shop = getShopInfoByID(shopID))
        for (engine::Ref* r : *shop->getGoodsArray()) {
            auto* goods = static_cast<QZ_ShopGoodsItem*>(r);
            if (goods->getGoodsID() == goodsID) return goods;
        }
    engine::log("can't find Goods:%d in Shop:%d\n", goodsID, shopID);
    return nullptr;
}

// Replaces the count. Since shops share their goods entries, the new count shows in every shop
// that lists the goods.
void QZ_ShopManager::updateShopGoodsRealNum(uint16_t shopID, uint16_t goodsID, int32_t count) {
    if (QZ_ShopGoodsItem* goods = getShopGoodsItemInShop(shopID, goodsID)) goods->setRealBuyNum(count);
}

void QZ_ShopManager::autoAddShopGoodsRealNum(uint16_t shopID, uint16_t goodsID) {
    if (QZ_ShopGoodsItem* goods = getShopGoodsItemInShop(shopID, goodsID))
        goods->setRealBuyNum(goods->getRealBuyNum() + 1);
}

// Checks the purchase limit alone: with a BuyNum of 5, a count of 4 passes and 5 does not. The
// overload taking the goods also requires the player's VIP level to reach VipLimit.
bool QZ_ShopManager::shopGoodsCanBuy(uint16_t shopID, uint16_t goodsID) const {
    QZ_ShopGoodsItem* goods = getShopGoodsItemInShop(shopID, goodsID);
    if (!goods) return false;
    return goods->getBuyNum() == ShopIds::kUnlimited || goods->getRealBuyNum() < goods->getBuyNum();
}

bool QZ_ShopManager::shopGoodsCanBuy(const QZ_ShopGoodsItem* goods) const {
    if (!goods) return false;
    if (QZ_RoleData::getInstance()->getVipLevel() < goods->getVipLimit()) return false;
    return goods->getBuyNum() == ShopIds::kUnlimited || goods->getRealBuyNum() < goods->getBuyNum();
}

// The index is a hint tried first, with a full search if it is out of range or holds another box.
// With ids 7, 9, 4, asking for 9 at index 1 hits at once, while index 0 finds 7 and falls back to
// the search. Returns null without creating the manager when none exists.
QZ_ShopBoxTemplete* QZ_ShopManager::findBox(uint16_t boxID, unsigned index) {
    if (!exists()) return nullptr;
    engine::Array* boxes = instance()->m_boxes;
    if (index < boxes->count()) {
        auto* at = static_cast<QZ_ShopBoxTemplete*>(boxes->objectAtIndex(index));
        if (at->getID() == boxID) return at;
    }
    for (engine::Ref* r : *boxes) {
        auto* box = static_cast<QZ_ShopBoxTemplete*>(r);
        if (box->getID() == boxID) return box;
    }
    return nullptr;
}

// ---------------------------------------------------------------- requests

void QZ_ShopManager::cs_shop_buy_num() { sendEmptyRequest(kBuyNum); }

// Returns true once the request has been handed over for sending, which says nothing yet about the
// server's answer. A refusal sends nothing and leaves the pending fields unchanged.
bool QZ_ShopManager::cs_shop_buy(uint16_t shopID, uint16_t goodsID, uint8_t count) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (!shopGoodsCanBuy(shopID, goodsID)) {
        message->showMessage(QZ_TextMgr::getText(ShopText::kLimitReached).c_str());
        return false;
    }
    message->showMessage("", ShopIds::kBuyWait);
    // The write order and widths form the message: shop and goods as 16 bits each, then the count
    // as 8.
    sendRequestWith(kBuy, [&](SerBuffer* b) {
        b->WriteUINT16(shopID);
        b->WriteUINT16(goodsID);
        b->WriteUINT8(count);
    });
    // There is one pending slot, so a second purchase overwrites the shop and goods of the first.
    m_buyPending = true;
    m_pendingShop = shopID;
    m_pendingGoods = goodsID;
    return true;
}

void QZ_ShopManager::cs_box_shop_info() { sendEmptyRequest(kBoxShopInfo); }

void QZ_ShopManager::cs_box_time() { sendEmptyRequest(kBoxTime); }

void QZ_ShopManager::cs_box_shop(uint8_t type, uint16_t boxID) {
    // The type and box id are remembered before sending; cs_box_bang() writes the same two fields
    // but leaves these members alone.
    m_boxType = type;
    m_boxValueID = boxID;
    sendRequestWith(kBoxShop, [&](SerBuffer* b) {
        b->WriteUINT8(type);
        b->WriteUINT16(boxID);
    });
}

void QZ_ShopManager::cs_box_bang(uint8_t type, uint16_t boxID) {
    sendRequestWith(kBoxBang, [&](SerBuffer* b) {
        b->WriteUINT8(type);
        b->WriteUINT16(boxID);
    });
}

void QZ_ShopManager::cs_box_item(uint16_t itemTypeID) {
    // The single-item request puts up the wait message first; cs_box_item_multi() sends without
    // one.
    QZ_Message::sharedQZ_Message()->showMessage("", ShopIds::kBoxItemWait);
    sendRequestWith(kBoxItem, [&](SerBuffer* b) { b->WriteUINT16(itemTypeID); });
}

void QZ_ShopManager::cs_box_item_multi(uint16_t itemTypeID, uint16_t count) {
    sendRequestWith(kBoxItemMulti, [&](SerBuffer* b) {
        b->WriteUINT16(itemTypeID);
        b->WriteUINT16(count);
    });
}

// Writes the same two 16-bit fields as cs_box_item_multi(), so only the message number tells the
// requests apart.
void QZ_ShopManager::cs_dan_eat(uint16_t itemTypeID, uint16_t count) {
    sendRequestWith(kDanEat, [&](SerBuffer* b) {
        b->WriteUINT16(itemTypeID);
        b->WriteUINT16(count);
    });
}
