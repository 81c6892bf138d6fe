#include "Game/Shop/QZ_ShopManager.h"

#include "Common/SendRequest.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"

namespace {
void sendTwoShorts(uint16_t number, uint16_t first, uint16_t second, bool withSecond) {
    engine::log("Send proto:%d", number);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(number);
    request->getBuffer()->WriteUINT16(first);
    if (withSecond) request->getBuffer()->WriteUINT16(second);
    client->sendRequest(request);
}
}  // namespace

// TODO: read 10702, 12002, 12008, 12012, 17002.
QZ_ShopManager::QZ_ShopManager() : QZ_ManagerSingleton("QZ_ShopManager", {10702, 12008, 12002, 12012, 17002}) {}

QZ_ShopManager::~QZ_ShopManager() {
    for (auto& entry : m_goods) entry.second->release();
}

QZ_ShopGoodsItem* QZ_ShopManager::getShopGoodsItemByID(uint16_t sellID) const {
    auto it = m_goods.find(sellID);
    return it == m_goods.end() ? nullptr : it->second;
}

void QZ_ShopManager::addShopGoodsItem(QZ_ShopGoodsItem* goods) {
    if (!goods) return;
    goods->retain();
    QZ_ShopGoodsItem*& slot = m_goods[goods->getSellID()];
    if (slot) slot->release();
    slot = goods;
}

void QZ_ShopManager::cs_shop_buy_num() { sendEmptyRequest(10701); }
void QZ_ShopManager::cs_box_shop_info() { sendEmptyRequest(12007); }
void QZ_ShopManager::cs_box_item(uint16_t boxTypeID) { sendTwoShorts(12001, boxTypeID, 0, false); }
void QZ_ShopManager::cs_box_item_multi(uint16_t boxTypeID, uint16_t count) { sendTwoShorts(12011, boxTypeID, count, true); }
void QZ_ShopManager::cs_dan_eat(uint16_t pillTypeID, uint16_t count) { sendTwoShorts(17001, pillTypeID, count, true); }
