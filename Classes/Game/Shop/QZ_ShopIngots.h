// The ingot shop: the goods of the configured ingot shop within the player's VIP range.
#pragma once

#include "Game/Shop/QZ_ShopBase.h"

// Shop id: entry 1 of "shop_setting.xml"; lists goods with VipLimit <= VIP level <= VipUpLimit.
// Registered for 10705 while it lives.
class QZ_ShopIngots : public QZ_ShopBase {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_shop_2.ccbi";

    // None when the setting entry is missing.
    static QZ_ShopIngots* create();
    QZ_ShopIngots();
    ~QZ_ShopIngots() override;

    void onResetWnd() override;
    engine::Array* getListedGoods() const override { return m_list; }

private:
    engine::Array* m_list;
};
