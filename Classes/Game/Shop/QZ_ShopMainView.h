// The shop screen of the main scene: five page buttons, the player's VIP level, coins and gold,
// and one page window below them.
#pragma once

#include <cstdint>

#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
}  // namespace engine

// Layout "ccbfiles/gui_main_shop_0.ccbi". Screen numbers 59 to 62 open pages 0 to 3 (recruitment,
// ingot shop, points shop, recharge), any other the box shop. The page window is a pushed sub
// layer that the next page replaces. Registered for 10705, 10109 to 10113 while it lives; 10705
// and 10113 recount the points-shop badge.
class QZ_ShopMainView : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_shop_0.ccbi";

    static QZ_ShopMainView* create(int subLayerType);
    QZ_ShopMainView();
    ~QZ_ShopMainView() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    virtual bool init(int subLayerType);
    // Refills the VIP, coin and gold labels.
    void onResetWnd() override;

    uint8_t getSubLayerType() const { return m_subLayerType; }
    void setSubLayerType(uint8_t type) { m_subLayerType = type; }
    int getWantedPage() const { return m_wantedPage; }
    int getShownPage() const { return m_shownPage; }
    // The page window on display, or none.
    QZ_LayerWindow* getPageWindow() const { return getSubLayer(); }
    engine::Node* getBadge() const { return m_pNodeNum; }
    engine::LabelTTF* getBadgeLabel() const { return m_pNum; }
    engine::LabelTTF* getVipLabel() const { return m_pVip; }

    // Selects the wanted page's button and recounts the badge.
    void changePage();
    // Creates the wanted page's window in place of the shown one (nothing when it is shown).
    void swapPage();

    void clickcallgeneral(engine::Ref* sender);
    void clickingots(engine::Ref* sender);
    void clickpoints(engine::Ref* sender);
    void clickpay(engine::Ref* sender);
    void clickbox(engine::Ref* sender);
    void onMonthClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    static int pageOfScreen(int screen);

private:
    void onPageClicked(int page);
    void recountBadge();
    void fillCoin();
    void fillGold();
    void fillVip();

    uint8_t m_subLayerType = 0;
    int m_wantedPage = ShopView::kBoxPage;
    int m_shownPage = ShopView::kNoPage;
    engine::MenuItemImage* m_pShop[ShopView::kPages] = {};
    engine::Node* m_pPayDouble = nullptr;
    engine::Node* m_pNodeNum = nullptr;
    engine::LabelTTF* m_pNum = nullptr;
    engine::LabelTTF* m_pVip = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::LabelTTF* m_pGold = nullptr;
    engine::Node* m_pNodeGer = nullptr;
};
