// The points shop: goods still in stock, including those one VIP level out of reach.
#pragma once

#include "Game/Shop/QZ_ShopBase.h"

namespace engine {
class LabelTTF;
}

// Shop id: entry 2 of "shop_setting.xml"; layout "ccbfiles/gui_main_shop_3.ccbi" with the spend
// points in "bonus". Lists goods with RealBuyNum below BuyNum and VipLimit - 1 <= VIP level (their
// cells disable the buy button of those not reached yet). Registered for 10705 while it lives.
class QZ_ShopPoints : public QZ_ShopBase {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_shop_3.ccbi";

    // None when the setting entry is missing.
    static QZ_ShopPoints* create();
    QZ_ShopPoints();
    ~QZ_ShopPoints() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onResetWnd() override;
    engine::Array* getListedGoods() const override { return m_list; }
    unsigned getListedCount() const { return m_count; }

private:
    engine::Array* m_list;
    unsigned m_count = 0;
    engine::LabelTTF* m_pBonus = nullptr;
};
