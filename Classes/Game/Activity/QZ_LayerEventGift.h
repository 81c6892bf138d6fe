// The red-packet gifting page of the all-events hub: the day's spending and recharge with the
// amounts to the next packet, the sends and packets left, the count-down to the event's end, and
// the buttons that open a packet and show the send list, the send log and the received packets.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Activity/GiftDelegateType.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_event_red.ccbi". Hears the gifting manager's replies through its
// dispatcher (types 2, 1, 7, 4, 9 while it lives; 3, 5 or 6 from a press until that reply pushed
// its screen). Its destruction drops only its own registrations.
class QZ_LayerEventGift : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerEventGift* create();
    ~QZ_LayerEventGift() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void refresh(int type, SerBuffer* buffer);
    void tick(float dt);

    void onDetailClick(engine::Ref* sender);
    void OnGiftClick(engine::Ref* sender);
    void OnOpenedClick(engine::Ref* sender);
    void OnSendClick(engine::Ref* sender);
    void OnRecordClick(engine::Ref* sender);

    // The count-down text of the seconds left (below 0 shows zeros).
    static std::string timeLeftText(int64_t left);
    // The spending currency's name on this page: 1 silver, 2 gold, any other reputation.
    static const char* costName(int costStype);

private:
    QZ_LayerEventGift() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    template <void (QZ_LayerEventGift::*H)(engine::Ref*)>
    void onControl(engine::Ref* sender, unsigned) { (this->*H)(sender); }

    // False (with the notice) once the event ended; else the wait mask goes up.
    bool openForPress();
    // Registers the one-press type unless it is registered already.
    void registerOnce(GiftDelegateType type);

    engine::LabelTTF* m_pOneGettingOnCost = nullptr;
    engine::LabelTTF* m_pOneGettingOnCharge = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::LabelTTF* m_pCharge = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pSendingLeft = nullptr;
    engine::LabelTTF* m_pTodayTimesLeft = nullptr;
    engine::LabelTTF* m_pUnopenGiftNum = nullptr;
    engine::Node* m_pCostComplete = nullptr;
    engine::Node* m_pChargeComplete = nullptr;
};
