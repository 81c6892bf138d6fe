// One card of the recruitment screen: the reward at its table position, face up or face down.
#pragma once

#include "Game/UI/QZ_LayerWindowEx.h"
#include "Game/UI/QZ_LayoutBinding.h"

class sCallGeneralCard;

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_general_card2" with the timelines "showcard" (face up) and "hidecard" (face down).
// The face shows the reward, its quality colour and its kind's or kingdom's picture; the back the
// current turn's price. A tap draws the card while the shuffled game allows it, else shows the
// detail of a face-up reward (QZ_CallGeneralMainView::onClickCard decides).
class QZ_CallGeneralCard : public QZ_LayerWindowEx {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_general_card2.ccbi";

    static QZ_CallGeneralCard* create();
    ~QZ_CallGeneralCard() override;
    QZ_DECLARE_LAYOUT_BINDING();
    bool init() override;
    void onExit() override;
    void onResetWnd() override;

    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index);
    virtual bool getIsFront() const { return m_isFront; }
    virtual void setIsFront(bool front);
    virtual bool getIsReward() const { return m_isReward; }
    virtual void setIsReward(bool v) { m_isReward = v; }

    // Runs "showcard" / "hidecard"; the end calls the callback on the target (none: no callback).
    void playTurnFront(engine::Ref* target, engine::SEL_CallFunc callback);
    void playTurnBack(engine::Ref* target, engine::SEL_CallFunc callback);
    bool isTaked() const;
    bool isShowCard() const;
    void showFrontRn();
    void showBackRn();
    // The recruitment card at this card's index, or none.
    sCallGeneralCard* getCard() const;

    void onClickCard(engine::Ref* sender);

    engine::LabelTTF* getReward() const { return m_pReward; }
    engine::LabelTTF* getConsume() const { return m_pConsume; }
    engine::Sprite* getTaked() const { return m_pTaked; }

protected:
    QZ_CallGeneralCard();

private:
    void play(const char* sequence, engine::Ref* target, engine::SEL_CallFunc callback);

    int m_index = 0;
    bool m_isFront = true;
    bool m_isReward = false;
    engine::Sprite* m_pCardIcon = nullptr;
    engine::LabelTTF* m_pConsume = nullptr;
    engine::Node* m_pQualityFrame = nullptr;
    engine::LabelTTF* m_pReward = nullptr;
    engine::Sprite* m_pTaked = nullptr;
    engine::Sprite* m_pTypeOrCountry = nullptr;
    engine::Node* m_pFront = nullptr;
    engine::Node* m_pBack = nullptr;
};
