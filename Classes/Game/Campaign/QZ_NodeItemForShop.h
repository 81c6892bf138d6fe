// One goods entry of the item shop's table.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_ExplorerShopItemData;
class QZ_ShopGoodsItem;
namespace engine {
class LabelTTF;
class MenuItem;
class Sprite;
}  // namespace engine

// Layout "obj_item_shopunit_2": the goods' picture, name, count per purchase, description, price
// and what is left to buy. Buying goes through the enclosing item shop with the explorer
// manager's item shop id; an entry without goods shows nothing and cannot be bought.
class QZ_NodeItemForShop : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeItemForShop* create();
    ~QZ_NodeItemForShop() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setShopItemData(QZ_ExplorerShopItemData* item);
    QZ_ExplorerShopItemData* getShopItemData() const { return m_item; }
    // What is left to buy, the buy button and the price colour.
    void onResetWnd() override;
    engine::Size getCellSize() const;
    bool isAffordable() const { return m_enough; }

    void clickbuy(engine::Ref* sender);
    void onDetailClicked(engine::Ref* sender);

private:
    QZ_NodeItemForShop() = default;
    bool init() override;

    QZ_ExplorerShopItemData* m_item = nullptr;
    QZ_ShopGoodsItem* m_goods = nullptr;
    bool m_enough = false;
    engine::Color3B m_normalMoney{255, 255, 255};
    engine::LabelTTF* itemname = nullptr;
    engine::LabelTTF* num = nullptr;
    engine::Sprite* moneyicon = nullptr;
    engine::LabelTTF* money = nullptr;
    engine::LabelTTF* canbuynum = nullptr;
    engine::Node* PositionSign = nullptr;
    engine::LabelTTF* m_pDiscribe = nullptr;
    engine::Node* size = nullptr;
    engine::MenuItem* buy = nullptr;
    engine::Node* scrollmenu = nullptr;
};
