// The lucky-draw box shop page: one card per box of the shop manager on the rotating carousel,
// the draw replies' reward popups and the take of the drawn cards.
#pragma once

#include <cstdint>
#include <deque>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_LayerCireCleChange;
class QZ_NodeShopBoxUnit;
class ReplyReader;
namespace engine {
class Array;
class Sprite;
}

// Layout "ccbfiles/gui_main_shop_4.ccbi". The carousel starts at the box of the first owned general
// of type 11409, 12409, 13409 or 14405 (boxes 0 to 3). Registered for 12004, 12008 and 12014 while
// it lives; 12008 rebuilds the cards. A single draw's 12004 lists two rewards (the first is
// dropped, the second shown); more rewards are a ten-draw. Each successful 12004 takes its own
// rewards, price and time limit from the shop manager as it comes, and its popup shows those a
// second later, whatever other replies come meanwhile; draws waiting show one a second. A draw
// reply that brings no popup (a failure, a cut reply, too few rewards) puts the card back to rest,
// so its buttons always come back.
class QZ_LayerShopBox : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_shop_4.ccbi";

    ENGINE_CREATE_FUNC(QZ_LayerShopBox)
    QZ_LayerShopBox();
    ~QZ_LayerShopBox() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    // Rebuilds the cards and the carousel from the box list.
    void onResetWnd() override;

    // The chosen card back to rest.
    void resetCard(float dt = 0.0f);
    // The popup's confirm: takes the drawn card(s).
    void confrimBuyCard(engine::Ref* sender);
    void delayToShow(float dt = 0.0f);
    void onGetCard();
    void onServerMsgRecv(engine::Node* node, void* response);

    int8_t getStartIndex() const { return m_startIndex; }
    size_t getWaitingDraws() const { return m_draws.size(); }
    uint16_t getRewardCount() const { return m_rewardCount; }
    QZ_LayerCireCleChange* getCarousel() const { return m_carousel; }
    QZ_NodeShopBoxUnit* getChosenCard() const;

private:
    void sc_box_shop(ReplyReader& r);
    void sc_box_bang(ReplyReader& r);

    // A successful draw reply waiting for its popup.
    struct Draw {
        uint16_t count = 0;
        engine::Array* rewards = nullptr;  // retained
        uint32_t costMoney = 0;
        uint32_t countDownTime = 0;
    };
    bool showDraw(const Draw& draw);

    int8_t m_startIndex = 0;
    std::deque<Draw> m_draws;  // oldest first
    uint16_t m_rewardCount = 0;
    QZ_LayerCireCleChange* m_carousel = nullptr;  // a child of "scrollsize"
    engine::Node* m_pScrollSize = nullptr;
    engine::Sprite* m_pSpriteLeft = nullptr;
    engine::Sprite* m_pSpriteRight = nullptr;
};
