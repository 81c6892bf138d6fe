// The shops' common data: purchase counts and the box shop.
#pragma once

#include <cstdint>
#include <deque>

#include "Common/QZ_ReplyManager.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "engine/Array.h"

class RewardTempleteValue;

// TODO: stand-in; its own subsystem reads the purchase counts, the box list and the draws and adds
// the rest. Here: the registrations of its first replies, the first requests the loading sends and
// the box and pill part the other-items bag uses: the requests 12001, 12011 and 17001, the replies
// 12002 (the rewards queued) and 17002 (its texts), and the pending reward queue. 12012 is read by
// the bag itself. The catalogue's goods are added by callers until the shops read it.
class QZ_ShopManager : public QZ_ManagerSingleton<QZ_ShopManager> {
public:
    static constexpr float kBoxWaitSeconds = 30.0f;

    static QZ_ShopManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The first catalogue goods with that id, or null (logged "can't find goods id: %u").
    QZ_ShopGoodsItem* getShopGoodsItemByID(uint16_t goodsID) const;
    // TODO: the catalogue comes from "xml/shop/goods.xml" with the shops' own reading; until then
    // callers add goods (retained, in order).
    void addShopGoodsItem(QZ_ShopGoodsItem* goods) { m_goods->addObject(goods); }

    // Request 10701, no fields (reply 10702).
    void cs_shop_buy_num();

    // Request 12007, no fields (reply 12008).
    void cs_box_shop_info();

    // Request 12001: u16 box template id; opens one box (reply 12002) behind the wait mask.
    void cs_box_item(uint16_t boxTypeID);
    // Request 12011: u16 box template id, u16 count (reply 12012).
    void cs_box_item_multi(uint16_t boxTypeID, uint16_t count);
    // Request 17001: u16 pill template id, u16 count (reply 17002).
    void cs_dan_eat(uint16_t pillTypeID, uint16_t count);

    void sc_box_item(SerBuffer* b);
    void sc_dan_eat(SerBuffer* b);

    // Removes and returns the oldest queued reward (alive until the end of the frame), or none.
    RewardTempleteValue* showRewardFromArray();
    size_t getPendingRewardCount() const { return m_pendingRewards.size(); }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ShopManager>;
    QZ_ShopManager();
    ~QZ_ShopManager() override;

    std::deque<RewardTempleteValue*> m_pendingRewards;  // retained, oldest first
    engine::Array* m_goods;                             // QZ_ShopGoodsItem, retained
};
