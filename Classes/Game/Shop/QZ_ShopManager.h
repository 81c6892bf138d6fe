// The shops' common data: the goods catalogue and the shop lists, the player's purchase counts,
// the lucky-draw boxes, and the messages of buying, box draws, box items and item eating.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Item/ReplyRewardQueue.h"
#include "Game/Shop/QZ_ShopBoxTemplete.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopInfo.h"
#include "engine/Array.h"

class ReplyReader;
class RewardTempleteValue;

// Process-wide, made by the loading after login (which asks for the purchase counts and the box
// list) and destroyed with the other managers. The tables are read once at construction; a
// table that cannot be read leaves its list empty and the manager still works. Main thread only.
class QZ_ShopManager : public QZ_ManagerSingleton<QZ_ShopManager> {
public:
    static QZ_ShopManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The first shop whose id, as 16 bits, is the id; none otherwise.
    QZ_ShopInfo* getShopInfoByID(uint16_t shopID) const;
    // The catalogue goods of that id; none is logged "can't find goods id: %u".
    QZ_ShopGoodsItem* getShopGoodsItemByID(uint16_t goodsID) const;
    // The goods of that id in that shop's list; none is logged "can't find Goods:%d in Shop:%d\n".
    QZ_ShopGoodsItem* getShopGoodsItemInShop(uint16_t shopID, uint16_t goodsID) const;
    void updateShopGoodsRealNum(uint16_t shopID, uint16_t goodsID, int32_t count);
    void autoAddShopGoodsRealNum(uint16_t shopID, uint16_t goodsID);
    // False for goods not in the shop; else unlimited or bought fewer times than allowed.
    bool shopGoodsCanBuy(uint16_t shopID, uint16_t goodsID) const;
    // The same for a catalogue goods, after its VIP level; false for none.
    bool shopGoodsCanBuy(const QZ_ShopGoodsItem* goods) const;

    // The catalogue (QZ_ShopGoodsItem), the shops (QZ_ShopInfo) and the boxes (QZ_ShopBoxTemplete).
    engine::Array* getGoodsArray() const { return m_goods; }
    engine::Array* getShopArray() const { return m_shops; }
    engine::Array* getBoxArray() const { return m_boxes; }
    // The rewards of the last box opening (12002) or draw (12004) only: each of those replies
    // empties the queue before it fills it. Read them while that reply is dispatched (the manager
    // hears it before any screen). Takes the oldest (kept alive until the frame's end), or none.
    RewardTempleteValue* showRewardFromArray() { return m_rewards.takeFirst(); }
    // All of them, in order, for a screen that shows them later.
    engine::Array* takeReplyRewards() { return m_rewards.takeAll(); }
    unsigned getPendingRewardCount() const { return m_rewards.count(); }
    // The box of that id in the box list, at the index given when it is there; none when the list
    // has no such box (or there is no manager).
    static QZ_ShopBoxTemplete* findBox(uint16_t boxID, unsigned index);

    uint32_t getCostMoney() const { return m_costMoney; }
    void setCostMoney(uint32_t v) { m_costMoney = v; }
    uint32_t getCountDownTime() const { return m_countDownTime; }
    void setCountDownTime(uint32_t v) { m_countDownTime = v; }
    uint8_t getBoxType() const { return m_boxType; }
    void setBoxType(uint8_t v) { m_boxType = v; }
    uint16_t getBoxValueID() const { return m_boxValueID; }
    void setBoxValueID(uint16_t v) { m_boxValueID = v; }
    // The buy sent by cs_shop_buy whose reply has not come (both 0 when none).
    uint16_t getPendingShopID() const { return m_pendingShop; }
    uint16_t getPendingGoodsID() const { return m_pendingGoods; }

    // 10701, no fields (reply 10702).
    void cs_shop_buy_num();
    // 10704: u16 shop id, u16 goods id, u8 count (reply 10705). Refused with "30000413" and nothing
    // sent when the goods' limit is reached (or it is not in the shop); else the 25 s wait mask.
    bool cs_shop_buy(uint16_t shopID, uint16_t goodsID, uint8_t count);
    // 12007, no fields (reply 12008).
    void cs_box_shop_info();
    // 12015, no fields (reply 12016).
    void cs_box_time();
    // 12003: u8 type (1 single, 2 ten draws), u16 box id (reply 12004); stores both first.
    void cs_box_shop(uint8_t type, uint16_t boxID);
    // 12013: u8 type, u16 box id: takes the card the last 12003 drew (reply 12014).
    void cs_box_bang(uint8_t type, uint16_t boxID);
    // 12001: u16 item type id of a box item in the bag, after a 30 s wait mask (reply 12002).
    void cs_box_item(uint16_t itemTypeID);
    // 12011: u16 item type id, u16 count (reply 12012, read by the bag).
    void cs_box_item_multi(uint16_t itemTypeID, uint16_t count);
    // 17001: u16 item type id, u16 count (reply 17002).
    void cs_dan_eat(uint16_t itemTypeID, uint16_t count);

private:
    friend class QZ_ManagerSingleton<QZ_ShopManager>;
    QZ_ShopManager();
    ~QZ_ShopManager() override;

    bool initShopGoods();
    bool initShopData();

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_shop_buy_num(ReplyReader& r);
    void sc_shop_buy(ReplyReader& r);
    void sc_box_item(ReplyReader& r);
    void sc_box_shop_info(ReplyReader& r);
    void sc_box_time(ReplyReader& r);
    void sc_box_shop(ReplyReader& r);
    void sc_box_bang(ReplyReader& r);
    void sc_dan_eat(ReplyReader& r);
    // Appends a reward list (u16 count, count x (u8 kind, u32 data)) to the queue; false when an
    // unknown kind stopped it (the entries before it stay queued).
    bool readRewardList(ReplyReader& r);
    void showNoGoldBox();

    engine::Array* m_goods;    // QZ_ShopGoodsItem, table order
    engine::Array* m_shops;    // QZ_ShopInfo, table order
    engine::Array* m_boxes;    // QZ_ShopBoxTemplete, 12008 order
    ReplyRewardQueue m_rewards;
    uint32_t m_costMoney = 0;
    uint32_t m_countDownTime = 0;
    uint8_t m_boxType = 0;
    uint16_t m_boxValueID = 0;
    bool m_buyPending = false;
    uint16_t m_pendingShop = 0;
    uint16_t m_pendingGoods = 0;
};
