#include "Game/Shop/QZ_ShopManager.h"

#include "Common/SendRequest.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_Message.h"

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

// TODO: read 10702 and 12008.
QZ_ShopManager::QZ_ShopManager()
    : QZ_ManagerSingleton("QZ_ShopManager", {10702, 12008, 12002, 12012, 17002}), m_goods(engine::Array::create()) {
    m_goods->retain();
}

QZ_ShopManager::~QZ_ShopManager() {
    for (RewardTempleteValue* v : m_pendingRewards) v->release();
    m_goods->release();
}

QZ_ShopGoodsItem* QZ_ShopManager::getShopGoodsItemByID(uint16_t goodsID) const {
    for (engine::Ref* o : *m_goods) {
        auto* goods = static_cast<QZ_ShopGoodsItem*>(o);
        if (goods->getGoodsID() == goodsID) return goods;
    }
    engine::log("can't find goods id: %u", goodsID);
    return nullptr;
}

void QZ_ShopManager::cs_shop_buy_num() { sendEmptyRequest(10701); }
void QZ_ShopManager::cs_box_shop_info() { sendEmptyRequest(12007); }
void QZ_ShopManager::cs_box_item(uint16_t boxTypeID) {
    QZ_Message::sharedQZ_Message()->showMessage("", kBoxWaitSeconds);
    sendTwoShorts(12001, boxTypeID, 0, false);
}
void QZ_ShopManager::cs_box_item_multi(uint16_t boxTypeID, uint16_t count) {
    sendTwoShorts(12011, boxTypeID, count, true);
}
void QZ_ShopManager::cs_dan_eat(uint16_t pillTypeID, uint16_t count) { sendTwoShorts(17001, pillTypeID, count, true); }
