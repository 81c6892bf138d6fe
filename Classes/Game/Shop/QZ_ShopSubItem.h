// One goods cell of a shop list: name, price, stock, the first reward's picture and the buy button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ShopGoodsItem;
namespace engine {
class LabelTTF;
class MenuItemImage;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_item_shopunit.ccbi" (the variant flag picks "obj_item_shopunit_2"). The goods
// is the catalogue's (retained); a cell without goods keeps the layout's contents and buys nothing.
// Registered for 10705 while it lives: a purchase reply redraws the stock and the buy button.
class QZ_ShopSubItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_item_shopunit.ccbi";
    static constexpr const char* kLayoutVariant = "ccbfiles/obj_item_shopunit_2.ccbi";

    static QZ_ShopSubItem* create(uint16_t shopID, QZ_ShopGoodsItem* goods, bool variant);
    QZ_ShopSubItem();
    ~QZ_ShopSubItem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    virtual bool init(uint16_t shopID, QZ_ShopGoodsItem* goods, bool variant);
    void onResetWnd() override;

    uint16_t getShopID() const { return m_shopID; }
    QZ_ShopGoodsItem* getGoods() const { return m_goods; }
    // The content size of the "size" member (zero without one).
    engine::Size getCellSize() const;
    engine::MenuItemImage* getBuyButton() const { return m_pBuy; }
    engine::LabelTTF* getMoneyLabel() const { return m_pMoney; }
    engine::LabelTTF* getCanBuyLabel() const { return m_pCanBuyNum; }

    void clickbuy(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    uint16_t m_shopID = 0;
    QZ_ShopGoodsItem* m_goods = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pNum = nullptr;
    engine::LabelTTF* m_pMoney = nullptr;
    engine::Sprite* m_pMoneyIcon = nullptr;
    engine::LabelTTF* m_pCanBuyNum = nullptr;
    engine::Node* m_pPositionSign = nullptr;
    engine::LabelTTF* m_pDiscribe = nullptr;
    engine::Node* m_pSize = nullptr;
    engine::MenuItemImage* m_pBuy = nullptr;
};
