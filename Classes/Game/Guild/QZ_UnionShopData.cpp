#include "Game/Guild/QZ_UnionShopData.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Shop/ShopRefreshNotice.h"
#include "engine/Array.h"
#include "engine/Log.h"

using namespace UnionShopMsg;

QZ_UnionShopData* QZ_UnionShopData::getInstance() {
    QZ_UnionShopData* shop = instance();
    shop->setShopID(kShopID);
    return shop;
}

QZ_UnionShopData::QZ_UnionShopData()
    : QZ_ManagerSingleton("QZ_UnionShopData", {kInfoReply, kRefreshReply, kBuyReply, kAutoRefresh, kBuyNumReply}) {
    m_ShopID = kShopID;
}

uint16_t QZ_UnionShopData::getUnionShopItemBuyNum(uint16_t sellID) const {
    for (const QZ_UnionShopItem& item : m_bought)
        if (item.getSellID() == sellID) return item.getBuyNum();
    engine::log("can not find the item by sellID: %d", sellID);
    return 0;
}

void QZ_UnionShopData::setUnionShopItemBuyNum(uint16_t sellID, int n) {
    bool found = false;
    for (QZ_UnionShopItem& item : m_bought) {
        if (item.getSellID() != sellID) continue;
        item.setBuyNum(static_cast<uint16_t>(n));
        found = true;
    }
    if (!found) engine::log("can not find the item by sellID: %d", sellID);
}

void QZ_UnionShopData::cs_shop_family_info() { sendEmptyRequest(kInfo); }

void QZ_UnionShopData::cs_shop_family_buy(uint16_t sellID, uint32_t count) {
    engine::log("Send proto:%d", kBuy);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kBuy);
    r->getBuffer()->WriteUINT16(sellID);
    r->getBuffer()->WriteUINT32(count);
    client->sendRequest(r);
}

void QZ_UnionShopData::cs_shop_family_refresh() { sendEmptyRequest(kRefresh); }

void QZ_UnionShopData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_shop_family_info(r); break;
        case kBuyReply: sc_shop_family_buy(r); break;
        case kRefreshReply: sc_shop_family_refresh(r); break;
        case kAutoRefresh: sc_shop_family_auto_refresh(r); break;
        case kBuyNumReply: sc_shop_buy_num(r); break;
        default: break;
    }
}

// 10707: u16 (not kept), u32 next refresh time, u16 n, n x u16 goods id (the offer emptied
// first; an id the message cut off is not added).
void QZ_UnionShopData::sc_shop_family_info(ReplyReader& r) {
    r.skip(2);
    r.readSet<uint32_t>(this, &QZ_UnionShopData::setNextRefreshTime);
    m_offer.clear();
    uint32_t n = r.bounded(r.get<uint16_t>(), 2);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        if (!r.u16(id)) break;
        engine::log("SellID: %d", id);
        m_offer.push_back(id);
    }
}

// 10709: u8 result; 1 to 4: "30000337" to "30000340".
void QZ_UnionShopData::sc_shop_family_buy(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kTexts[] = {"30000337", "30000338", "30000339", "30000340"};
    if (result >= 1 && result <= 4) GuildPrompts::toast(kTexts[result - 1]);
}

void QZ_UnionShopData::readNewOffer(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    if (count == 0) {
        engine::log("sc_shop_family_refresh id count <0");
        return;
    }
    m_offer.clear();
    uint32_t n = r.bounded(count, 2);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        if (!r.u16(id)) break;
        m_offer.push_back(id);
    }
}

// 10715: u8 result; for 1: u32 next refresh time, u16 n, n x u16 goods id (0: the offer is
// kept), u8 refresh count, then the refresh notice "70000265". 2: "30000341"; 3: "30000342"; 4:
// the notice "70000266" with 0, nothing read or changed.
void QZ_UnionShopData::sc_shop_family_refresh(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1:
            r.readSet<uint32_t>(this, &QZ_UnionShopData::setNextRefreshTime);
            readNewOffer(r);
            r.u8(m_refreshCount);
            ShopRefreshNotice::show("70000265", m_refreshCount);
            engine::log("刷新成功");
            break;
        case 2: GuildPrompts::toast("30000341"); break;
        case 3: GuildPrompts::toast("30000342"); break;
        case 4: ShopRefreshNotice::show("70000266", 0); break;
        default: break;
    }
}

// 10716 (push): u32 next refresh time, u16 n, n x u16 goods id (0: the offer is kept).
void QZ_UnionShopData::sc_shop_family_auto_refresh(ReplyReader& r) {
    r.readSet<uint32_t>(this, &QZ_UnionShopData::setNextRefreshTime);
    readNewOffer(r);
}

// 10702, the common shop's bought counts: u16 n, n x (u16 shop id, u16 goods id, u16 count); the
// entries of this shop replace the bought counts.
void QZ_UnionShopData::sc_shop_buy_num(ReplyReader& r) {
    m_bought.clear();
    uint32_t n = r.bounded(r.get<uint16_t>(), 6);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t shop = 0, goods = 0, count = 0;
        r.u16(shop);
        r.u16(goods);
        r.u16(count);
        if (r.failed()) return;
        if (shop != getShopID()) continue;
        engine::log("SellID: %d   BuyNum: %d", goods, count);
        QZ_UnionShopItem item;
        item.setSellID(goods);
        item.setBuyNum(count);
        m_bought.push_back(item);
    }
}
