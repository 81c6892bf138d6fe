// One lucky-draw box card of the box shop: prices, the discount count-down, today's draws left and
// the one-draw and ten-draw buttons.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_ShopBoxTemplete;
namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class MenuItemImage;
}  // namespace engine

// Layout by box id: 24001 to 24004 "ccbfiles/obj_buyger_unit01.ccbi" to "_04"; another id gets none
// (an empty card that draws nothing). The box is the shop manager's (not owned). Registered for
// 12014 while it lives: the draw counts follow the take. Buttons start disabled: the carousel
// enables the front card's.
class QZ_NodeShopBoxUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeShopBoxUnit* create(QZ_ShopBoxTemplete* box, bool chosen);
    QZ_NodeShopBoxUnit();
    ~QZ_NodeShopBoxUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    virtual bool init(QZ_ShopBoxTemplete* box, bool chosen);
    void onResetWnd() override;

    // The card layout of a box id; none for another id.
    static const char* layoutOf(uint16_t boxID);

    QZ_ShopBoxTemplete* getBox() const { return m_box; }
    bool isChosen() const { return m_chosen; }
    void setTouchEnable(bool on);
    // Back to rest: the rest timeline and the buttons on.
    void onReset();
    // The ten-draw request.
    void cs_box_shop();
    void tickTime(float dt);
    void oldtickTime(float dt);
    void onAnimOver();

    void onCommit1Clicked(engine::Ref* sender);
    void onCommit10Clicked(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

    engine::MenuItemImage* getBuy1() const { return m_pBuy1; }
    engine::MenuItemImage* getBuy2() const { return m_pBuy2; }
    engine::LabelTTF* getMoney1() const { return m_pMoney1; }
    engine::LabelTTF* getMoney10() const { return m_pMoney10; }
    engine::LabelTTF* getCutTime() const { return m_pCutTime; }
    engine::LabelTTF* getOneTime() const { return m_pOneTime; }
    engine::LabelTTF* getTenTime() const { return m_pTenTime; }
    engine::Node* getCutNode() const { return m_pCutNode; }
    engine::Node* getNodeCut() const { return m_pNodeCut; }
    engine::Node* getCutOne() const { return m_pCutOne; }
    engine::Node* getCutTen() const { return m_pCutTem; }
    engine::LayoutAnimationManager* getAnimationManager() const { return m_anim; }

private:
    bool carouselDragged() const;
    void startDraw(uint8_t type, const char* timeline);
    void fillCounts();
    bool returningPrice() const;

    QZ_ShopBoxTemplete* m_box = nullptr;  // held
    bool m_chosen = false;
    int32_t m_countDownEnd = 0;
    engine::LayoutAnimationManager* m_anim = nullptr;
    engine::Node* m_pIcon1 = nullptr;
    engine::Node* m_pIcon2 = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pMoney1 = nullptr;
    engine::LabelTTF* m_pMoney10 = nullptr;
    engine::MenuItemImage* m_pBuy1 = nullptr;
    engine::MenuItemImage* m_pBuy2 = nullptr;
    engine::Node* m_pCutNode = nullptr;
    engine::Node* m_pNodeCut = nullptr;
    engine::LabelTTF* m_pCutTime = nullptr;
    engine::Node* m_pCutTem = nullptr;
    engine::Node* m_pCutOne = nullptr;
    engine::LabelTTF* m_pOneTime = nullptr;
    engine::LabelTTF* m_pTenTime = nullptr;
    engine::Node* m_pCellSize = nullptr;
};
