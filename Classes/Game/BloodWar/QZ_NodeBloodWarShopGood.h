// One goods row of the blood-war shop: the table entry, purchases left and its buy button.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class BWShopTemplate;

// Layout "obj_bloodwar_shop_goods". Buying checks, in order: purchases left ("90000220"), the
// blood-war cash against the price ("90000221"), the VIP level ("90000222"); then sends 20228.
// The buff row shares all of it but its layout, its table, its description and its request.
class QZ_NodeBloodWarShopGood : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeBloodWarShopGood* create(int id, int times);
    ~QZ_NodeBloodWarShopGood() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onBuyClick(engine::Ref* sender, unsigned int event);
    engine::Size getNodeSize() const;

    engine::Node* getSaleOut() const { return m_saleOut; }
    engine::LabelTTF* getVipLabel() const { return m_VipLimitLab; }

protected:
    QZ_NodeBloodWarShopGood() = default;
    bool init(int id, int times, const char* layout);
    virtual BWShopTemplate* entry() const;
    virtual void buy() const;
    virtual void showDescription(BWShopTemplate*) {}

    int m_id = 0;
    int m_times = 0;
    int m_price = 0;
    int m_needVip = 0;
    engine::Node* m_nodeSize = nullptr;
    engine::LabelTTF* m_goodsNameLab = nullptr;
    engine::LabelTTF* m_priceLab = nullptr;
    engine::LabelTTF* m_buyCountLab = nullptr;
    engine::LabelTTF* m_VipLimitLab = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Node* m_saleOut = nullptr;
};
