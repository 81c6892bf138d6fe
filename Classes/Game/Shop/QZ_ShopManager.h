// The shops' common data: purchase counts and the box shop.
#pragma once

#include <cstdint>

#include <map>

#include "Common/QZ_ReplyManager.h"

class QZ_ShopGoodsItem;

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies, the first requests the loading sends and the box and pill requests of the
// other-items bag (12002, 12012 and 17002 registered, not read yet).
class QZ_ShopManager : public QZ_ManagerSingleton<QZ_ShopManager> {
public:
    static QZ_ShopManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10701, no fields (reply 10702).
    void cs_shop_buy_num();

    // Request 12007, no fields (reply 12008).
    void cs_box_shop_info();

    // Request 12001: u16 box template id; opens one box (reply 12002).
    void cs_box_item(uint16_t boxTypeID);
    // Request 12011: u16 box template id, u16 count (reply 12012).
    void cs_box_item_multi(uint16_t boxTypeID, uint16_t count);
    // Request 17001: u16 pill template id, u16 count (reply 17002).
    void cs_dan_eat(uint16_t pillTypeID, uint16_t count);

    // The goods template of that sell id, or null.
    QZ_ShopGoodsItem* getShopGoodsItemByID(uint16_t sellID) const;
    // TODO: the goods table fills these; until then callers add goods (retained).
    void addShopGoodsItem(QZ_ShopGoodsItem* goods);

private:
    friend class QZ_ManagerSingleton<QZ_ShopManager>;
    QZ_ShopManager();
    ~QZ_ShopManager() override;

    std::map<uint16_t, QZ_ShopGoodsItem*> m_goods;  // retained
};
