/*
 * Narrows the base list to the goods whose VIP range includes the player's level. The filtered
 * goods live in m_list, which getListedGoods() hands to the table, and each onResetWnd() rebuilds
 * it from the shop.
 */
#include "Game/Shop/QZ_ShopIngots.h"

#include "Common/TableView.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopInfo.h"
#include "Game/Shop/ShopScreenKit.h"
#include "Game/Shop/ShopViewIds.h"
#include "engine/Log.h"

QZ_ShopIngots* QZ_ShopIngots::create() {
    uint16_t shopID = 0;
    if (!ShopScreenKit::settingShopID(ShopView::kIngotSetting, shopID)) return nullptr;
    auto* list = new QZ_ShopIngots();
    list->setShopID(shopID);
    return engine::autoreleasedIfInit(list, list->init());
}

QZ_ShopIngots::QZ_ShopIngots() : m_list(engine::Array::create()) {
    // Array::create() returns an autoreleased array, so this reference keeps it until the
    // destructor.
    m_list->retain();
    m_reuseCells = true;
    setLayoutFile(kLayout);
    listenForPurchases();
}

QZ_ShopIngots::~QZ_ShopIngots() { m_list->release(); }

void QZ_ShopIngots::onResetWnd() {
    // Comes first because it looks up the shop read below and makes the table, but does not reload
    // it yet.
    refreshShop(false);
    m_list->removeAllObjects();
    int vip = QZ_RoleData::getInstance()->getVipLevel();
    if (QZ_ShopInfo* shop = getShopInfo()) {
        for (engine::Ref* r : *shop->getGoodsArray()) {
            auto* goods = static_cast<QZ_ShopGoodsItem*>(r);
            engine::log("item(%s) ID=%d, buy=(%d/%d), vipLow=%d, vipUp=%d, curVip=%d", goods->getGoodsName().c_str(),
                        goods->getGoodsID(), goods->getRealBuyNum(), goods->getBuyNum(), goods->getVipLimit(),
                        goods->getVipUpLimit(), vip);
            // Both ends count: a range of 3 to 5 lists the goods at levels 3, 4 and 5.
            if (goods->getVipLimit() <= vip && vip <= goods->getVipUpLimit()) m_list->addObject(goods);
        }
    }
    if (getTable()) getTable()->reloadData();
}
