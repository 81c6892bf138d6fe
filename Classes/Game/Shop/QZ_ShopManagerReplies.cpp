// The shop manager's replies. Their missing fields read as 0 (records and locals start zeroed,
// and a value that could not be read is stored as 0); counts are bounded by the bytes left.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/ShopRewardView.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Log.h"

using namespace ShopMsg;

namespace {

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

void toast(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

}  // namespace

void QZ_ShopManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kBuyNumReply: sc_shop_buy_num(r); break;
        case kBuyReply: sc_shop_buy(r); break;
        case kBoxItemReply: sc_box_item(r); break;
        case kBoxShopInfoReply: sc_box_shop_info(r); break;
        case kBoxTimeReply: sc_box_time(r); break;
        case kBoxShopReply: sc_box_shop(r); break;
        case kBoxBangReply: sc_box_bang(r); break;
        case kDanEatReply: sc_dan_eat(r); break;
        default: break;  // 12012 is the bag's
    }
}

// The message-box service's two-button box; its first button opens the recharge page.
void QZ_ShopManager::showNoGoldBox() {
    message()->showMessage(QZ_TextMgr::getText(ShopText::kNoGoldTitle).c_str(),
                           QZ_TextMgr::getText(ShopText::kNoGoldText).c_str(),
                           QZ_TextMgr::getText(ShopText::kNoGoldCharge).c_str(),
                           QZ_TextMgr::getText(ShopText::kNoGoldCancel).c_str(), QZ_RoleData::getInstance(),
                           menu_selector(QZ_RoleData::goCharge), nullptr);
}

// A list the bytes cannot hold ends the reply there: the fields after it keep their values.
bool QZ_ShopManager::readRewardList(ReplyReader& r) {
    for (auto list = r.entries(r.get<uint16_t>(), 5); list.next();) {
        uint8_t kind = 0;
        uint32_t value = 0;
        r.u8(kind);
        r.u32(value);
        RewardTempleteValue* reward = ShopRewardView::make(kind, value);
        if (!reward) return false;
        m_rewards.add(reward);
    }
    return true;
}

// 10702: u16 n, n x (u16 shop id, u16 goods id, u16 bought count). An entry of an unknown shop or
// goods is logged and skipped.
void QZ_ShopManager::sc_shop_buy_num(ReplyReader& r) {
    uint32_t n = r.bounded(r.get<uint16_t>(), 6);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t shop = 0, goods = 0, count = 0;
        r.u16(shop);
        r.u16(goods);
        r.u16(count);
        updateShopGoodsRealNum(shop, goods, count);
    }
}

// 10705: u8 result. Only the manager's own pending buy is answered here: another buy of the same
// reply (the explorer shops') gets its verdict from its own sender. 1 counts one purchase,
// whatever the count bought, and shows "30000414"; 2 the not-enough-gold box; 3 the coin notice;
// 4 to 9 "30000416" to "30000421"; others "30000422".
void QZ_ShopManager::sc_shop_buy(ReplyReader& r) {
    if (!m_buyPending) return;
    uint8_t result = 0;
    r.u8(result);
    message()->removeALLMessage();
    switch (result) {
        case 1:
            autoAddShopGoodsRealNum(m_pendingShop, m_pendingGoods);
            toast(ShopText::kBought);
            break;
        case 2: showNoGoldBox(); break;
        case 3: WarningManager::getInstance()->GoNoticeWarning(nullptr, ShopIds::kCoinNoticeSubtype, 0); break;
        case 4: case 5: case 6: case 7: case 8: case 9: {
            static const char* const kTexts[] = {"30000416", "30000417", "30000418",
                                                 "30000419", "30000420", "30000421"};
            toast(kTexts[result - 4]);
            break;
        }
        default: toast(ShopText::kBuyOther); break;
    }
    m_buyPending = false;
    m_pendingShop = 0;
    m_pendingGoods = 0;
}

// 12002: u8 result; for 1 the reward list, then u16 item type id (one of it leaves the bag). 2:
// "30000406"; others "30000407". An unknown reward kind or a cut list stops the reply: no item is
// removed. The queue holds this reply's rewards only.
void QZ_ShopManager::sc_box_item(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    m_rewards.startReply();
    message()->removeALLMessage();
    if (result == 1) {
        if (!readRewardList(r)) return;
        uint16_t typeID = 0;
        if (r.u16(typeID)) ItemManager::getInstance()->removeItemByTypeID(typeID, 1);
    } else {
        toast(result == 2 ? ShopText::kBoxItemNone : ShopText::kBoxItemFailed);
    }
}

// 12008: u16 n, n x (u16 ID, u32 Cost1, u32 Cost10, u32 EndTime, u32 OldValue). Replaces the
// boxes (today's draws at 0), then asks for the draw counts.
void QZ_ShopManager::sc_box_shop_info(ReplyReader& r) {
    m_boxes->removeAllObjects();
    uint32_t n = r.bounded(r.get<uint16_t>(), 18);
    for (uint32_t i = 0; i < n; ++i) {
        QZ_ShopBoxTemplete* box = QZ_ShopBoxTemplete::create();
        uint16_t id = 0;
        int32_t cost1 = 0, cost10 = 0, endTime = 0, oldValue = 0;
        r.u16(id);
        r.i32(cost1);
        r.i32(cost10);
        r.i32(endTime);
        r.i32(oldValue);
        box->setID(id);
        box->setCost1(cost1);
        box->setCost10(cost10);
        box->setEndTime(endTime);
        box->setOldValue(oldValue);
        m_boxes->addObject(box);
    }
    cs_box_time();
}

// 12016: u16 n, n x (u16 box id, u8 kind (1 single draws, else ten-draws), u16 count): every box of
// that id takes the count.
void QZ_ShopManager::sc_box_time(ReplyReader& r) {
    uint32_t n = r.bounded(r.get<uint16_t>(), 5);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0, count = 0;
        uint8_t kind = 0;
        r.u16(id);
        r.u8(kind);
        r.u16(count);
        for (engine::Ref* ref : *m_boxes) {
            auto* box = static_cast<QZ_ShopBoxTemplete*>(ref);
            if (box->getID() != id) continue;
            if (kind == ShopIds::kBoxSingle)
                box->setOneTime(count);
            else
                box->setTenTime(count);
        }
    }
}

// 12004: u8 result; for 1 the reward list, u32 CountDownTime, u32 CostMoney (not read when an
// unknown reward kind stopped the list). 2: the not-enough-gold box; others "30000412". The queue
// holds this reply's rewards only.
void QZ_ShopManager::sc_box_shop(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    m_rewards.startReply();
    if (result == 2) {
        showNoGoldBox();
        return;
    }
    message()->removeALLMessage();
    if (result != 1) {
        toast(ShopText::kBoxFailed);
        return;
    }
    if (!readRewardList(r)) return;
    uint32_t countDown = 0, cost = 0;
    r.u32(countDown);
    r.u32(cost);
    m_countDownTime = countDown;
    m_costMoney = cost;
}

// 12014: u8 result; for 1 u8 type: stored, and every box of the drawn id counts one single draw
// (type 1) or one ten-draw. 2: the not-enough-gold box; others "30000412".
void QZ_ShopManager::sc_box_bang(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result == 2) {
        showNoGoldBox();
        return;
    }
    if (result != 1) {
        message()->removeALLMessage();
        toast(ShopText::kBoxFailed);
        return;
    }
    uint8_t type = 0;
    r.u8(type);
    m_boxType = type;
    for (engine::Ref* ref : *m_boxes) {
        auto* box = static_cast<QZ_ShopBoxTemplete*>(ref);
        if (box->getID() != m_boxValueID) continue;
        if (type == ShopIds::kBoxSingle)
            box->setOneTime(static_cast<uint16_t>(box->getOneTime() + 1));
        else
            box->setTenTime(static_cast<uint16_t>(box->getTenTime() + 1));
    }
}

// 17002: u8 result; for 0 a u64 value shown in "60000246". 1 to 3: "60000257" to "60000259";
// others nothing. A reply without its result only ends the wait (read as 0 it would report a
// success).
void QZ_ShopManager::sc_dan_eat(ReplyReader& r) {
    uint8_t result = 0;
    bool read = r.u8(result);
    message()->removeALLMessage();
    if (!read) return;
    switch (result) {
        case 0: {
            uint64_t value = 0;
            r.u64(value);
            message()->showMessage(QZ_Format::fillKey(ShopText::kEaten, value).c_str());
            break;
        }
        case 1: toast("60000257"); break;
        case 2: toast("60000258"); break;
        case 3: toast("60000259"); break;
        default: break;
    }
}
