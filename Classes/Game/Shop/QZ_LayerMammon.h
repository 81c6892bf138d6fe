// The mammon popup: the next fortune's price and maximum, the times and the time left, and the
// draw of five digit wheels that stop one after another on the gold won.
#pragma once

#include "Game/Shop/MammonIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeMammon;
class SerBuffer;
namespace engine {
class ControlButton;
class LabelTTF;
}

// Layout "ccbfiles/gui_main_wealth.ccbi"; the wheels sit in "m_pPosition1" (ten-thousands) to
// "m_pPosition5" (units). Draws on the frame after it is made and after each 15902 or 15904. A
// draw steps its clock by 0.5 every half second from the reply on: the units stop at 1.5, one
// wheel a second after, the ten-thousands at 5.5, the end at 6.5 (the clock back to 0). The
// count-down to the stop time closes the event and the popup at 0.
class QZ_LayerMammon : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kWheels = MammonIds::kWheels;

    ENGINE_CREATE_FUNC(QZ_LayerMammon)
    ~QZ_LayerMammon() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);
    void tickCountTime(float dt);
    void tickShowNum(float dt);
    // The recharge page, through a new main scene when none runs.
    void goCharge(engine::Ref* sender);

    QZ_NodeMammon* getWheel(int i) const { return i >= 0 && i < kWheels ? m_wheels[i] : nullptr; }
    // The digits won, ten-thousands first (it may exceed 9).
    int getDigit(int i) const { return i >= 0 && i < kWheels ? m_digits[i] : 0; }
    float getDrawClock() const { return m_clock; }

private:
    void onBuyReply(SerBuffer* buffer);

    QZ_NodeMammon* m_wheels[kWheels] = {};  // children of the position holders
    int m_digits[kWheels] = {};
    int m_stopped = 0;  // wheels stopped in this draw, from the units
    float m_clock = 0;

    engine::LabelTTF* m_pNeedGold = nullptr;
    engine::LabelTTF* m_pMaxGold = nullptr;
    engine::LabelTTF* m_pTimes = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::ControlButton* m_pCommitButton = nullptr;
    engine::Node* m_pNodeReward = nullptr;
    engine::Node* m_pAllReward = nullptr;
    engine::Node* m_pPosition[kWheels] = {};
};
