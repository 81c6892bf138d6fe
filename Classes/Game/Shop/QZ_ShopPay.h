// The recharge page of the shop: the payment products, the gold still missing to the next VIP level
// and the way to the VIP privileges.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/gui_main_shop_pay.ccbi"; one "ccbfiles/obj_pay_unit.ccbi" per product of the
// role's pay list, the banner "ccbfiles/obj_pay_bonus.ccbi" above them while nothing was ever
// paid. The units are read with the page as owner, so the unit members point into the last unit.
// Registered for 10131 and 10196 (both rebuild the list) and as the platform's delegate while it
// lives. A purchase only hands the product to the platform: gold comes with the server's messages.
class QZ_ShopPay : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_shop_pay.ccbi";
    static constexpr const char* kUnitLayout = "ccbfiles/obj_pay_unit.ccbi";
    static constexpr const char* kBannerLayout = "ccbfiles/obj_pay_bonus.ccbi";

    ENGINE_CREATE_FUNC(QZ_ShopPay)
    QZ_ShopPay();
    ~QZ_ShopPay() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override {}

    // Bit (32 - position) of the value: position 1 is bit 31, 32 is bit 0; 0 outside 1 to 32.
    static int get_int32_pos_bit(uint32_t value, int position);
    // Rebuilds the product list in the container.
    void initContianer();

    void onBuyClicked(engine::Ref* sender);
    void onVipClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    engine::LabelTTF* getVipInfoLabel() const { return m_pVipInfo; }
    engine::Node* getContainer() const { return m_pContainer; }
    engine::ScrollView* getScroll() const;
    engine::Node* getBanner() const { return m_banner.get(); }

private:
    void fillVipInfo();
    void fillUnit(int index);

    engine::LabelTTF* m_pVipInfo = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pCellSize = nullptr;
    engine::LabelTTF* m_pGold = nullptr;
    engine::LabelTTF* m_pBonus = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Node* m_pFirstPay = nullptr;
    engine::MenuItemImage* m_pBuyButton = nullptr;
    engine::LabelTTF* m_pRmb = nullptr;
    engine::WeakRef<engine::Node> m_banner;
};
