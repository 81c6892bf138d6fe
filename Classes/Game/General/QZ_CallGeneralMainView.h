// The recruitment screen: the six cards of the recruitment game, their turns and shuffles, and
// the buttons of each game state.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

class QZ_CallGeneralCard;

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Layout "obj_event_shop1" with the shuffles "changecard1" to "changecard4"; card i sits in holder
// "n<i+1>". The panel follows the game state (0 new deal ... 4 all taken) and the role's VIP level
// against "levellimit" of unit 1 of "callgeneral_openall_viplevel.xml". Start (and resume) turns
// the untaken cards face down and shuffles; the end of any timeline of the screen allows a draw.
// A draw's reward popup is pushed on the first activity window above the screen (none: no popup).
// Hears 11106, 11108 and 11121 after the game's data, and the item store's 10614.
class QZ_CallGeneralMainView : public QZ_LayerWindowEx {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_event_shop1.ccbi";
    static constexpr int kCards = 6;

    static QZ_CallGeneralMainView* create();
    ~QZ_CallGeneralMainView() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onExit() override;
    void onResetWnd() override;
    void onInitDidFinish() override;
    void onAnimationComplette() override;

    // The shuffle's random source (the runner and tests seed it).
    static void seedShuffle(uint32_t seed);
    static uint32_t nextShuffle();

    void onClickRefresh(engine::Ref* sender, unsigned int event);
    void onClickResume(engine::Ref* sender, unsigned int event);
    void onClickGiveUp(engine::Ref* sender, unsigned int event);
    void onClickStart(engine::Ref* sender, unsigned int event);
    void onClickReset(engine::Ref* sender, unsigned int event);
    void onClickOpenAll(engine::Ref* sender, unsigned int event);
    // A tap on a card: draw it when the shuffled game allows, else its face's detail.
    void onClickCard(QZ_CallGeneralCard* card);

    void onCardTurnBack();
    void onCardTurnFront();
    void on_cc_callgeneral_show_all_card(engine::Ref* sender);
    void onCardTurnBackWhileResetCard();
    void onCardTurnFrontWhileResetCard();
    void onServerMsgRecv(engine::Node* node, void* data);

    void setButtonsEnable(bool on);
    bool isBusy() const { return m_busy; }
    bool isPopupPending() const { return m_popupPending; }
    QZ_CallGeneralCard* getCard(int i) const { return i >= 0 && i < kCards ? m_cards[i] : nullptr; }
    engine::Node* getPart(const std::string& member) const;
    int getLastShuffle() const { return m_lastShuffle; }

protected:
    QZ_CallGeneralMainView();

private:
    void onResetButtonPanel();
    void onResetCardPanel();
    void showCounts();
    void showDescription();
    bool isVip() const;
    uint32_t tokensHeld();
    void on_sc_card_draw();
    void on_cs_card_onekey();
    void on_sc_card_refresh();

    QZ_CallGeneralCard* m_cards[kCards] = {};  // children of the holders, retained
    bool m_busy = false;
    bool m_popupPending = false;
    int m_lastShuffle = 0;

    engine::LabelTTF* m_pDescription = nullptr;
    engine::ControlButton* m_pGiveUp = nullptr;
    engine::ControlButton* m_pRefresh = nullptr;
    engine::ControlButton* m_pReset = nullptr;
    engine::ControlButton* m_pResume = nullptr;
    engine::ControlButton* m_pStart = nullptr;
    engine::ControlButton* m_pOpenall = nullptr;
    engine::Node* m_pRefreshFree = nullptr;
    engine::Node* m_pResumeFree = nullptr;
    engine::Node* m_pOpenAllNode = nullptr;
    engine::Node* m_pTotalCallGeneralCard = nullptr;
    engine::LabelTTF* m_pLabelGetCount = nullptr;
    engine::LabelTTF* m_pLabelRefreshCount = nullptr;
    engine::Node* m_pHolder[kCards] = {};
    engine::LabelTTF* m_pCallGeneralCardNum = nullptr;
    engine::LabelTTF* m_pOpenAllCost = nullptr;
};
