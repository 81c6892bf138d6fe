// The guild shop's data: the offer, the next refresh time and the member's bought counts.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/QZ_UnionShopItem.h"

class ReplyReader;

// Process-wide, made by the loading after login and destroyed with the other managers. The goods
// themselves (price, coin, limit, content) are the common shop's (QZ_ShopManager), where the
// guild shop is shop 9001; this store also reads the common shop's bought-count reply 10702 and
// keeps the entries of its own shop. Main thread only.
class QZ_UnionShopData : public QZ_ManagerSingleton<QZ_UnionShopData> {
public:
    // Every call sets ShopID to 9001 again.
    static QZ_UnionShopData* getInstance();
    static void destoryInstance() { drop(); }

    QZ_PROPERTY(uint32_t, NextRefreshTime)
    QZ_PROPERTY(uint16_t, ShopID)

public:
    uint8_t getRefreshCount() const { return m_refreshCount; }
    const std::vector<uint16_t>& getSellIDs() const { return m_offer; }
    std::vector<QZ_UnionShopItem>& getBuyNums() { return m_bought; }

    // The bought count of the first entry of that goods id; 0 (logged) when there is none.
    uint16_t getUnionShopItemBuyNum(uint16_t sellID) const;
    // Sets the count of every entry of that goods id; none: nothing changes (logged).
    void setUnionShopItemBuyNum(uint16_t sellID, int n);

    // 10706, no fields (reply 10707).
    void cs_shop_family_info();
    // 10708: u16 goods id, u32 count (reply 10709).
    void cs_shop_family_buy(uint16_t sellID, uint32_t count);
    // 10714, no fields (reply 10715).
    void cs_shop_family_refresh();

private:
    friend class QZ_ManagerSingleton<QZ_UnionShopData>;
    QZ_UnionShopData();

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_shop_family_info(ReplyReader& r);
    void sc_shop_family_buy(ReplyReader& r);
    void sc_shop_family_refresh(ReplyReader& r);
    void sc_shop_family_auto_refresh(ReplyReader& r);
    void sc_shop_buy_num(ReplyReader& r);
    // u16 count; for count > 0 the offer becomes that many u16 goods ids, for 0 it is kept.
    void readNewOffer(ReplyReader& r);

    uint8_t m_refreshCount = 0;
    std::vector<uint16_t> m_offer;
    std::vector<QZ_UnionShopItem> m_bought;
};
