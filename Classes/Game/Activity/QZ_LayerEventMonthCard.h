// The month card's page in the all-events hub: the card's price and the gold recharged, the days
// left, the daily gold gift and the gift bag, with their buy and claim requests.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MsgListDelegate.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/obj_event_mcard.ccbi". Each action has one pending mark: set when its request
// goes out (a renewal on the card's last day sets it without sending), its outcome stored by the
// result reply and shown, then cleared, by the redraw after the next 13302. Until then its button
// sends nothing more and a redraw shows no box for it.
class QZ_LayerEventMonthCard : public QZ_LayerWindow, public engine::SelectorResolver, public QZ_MsgListDelegate {
public:
    static QZ_LayerEventMonthCard* create();
    ~QZ_LayerEventMonthCard() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onListRemoved() override { onResetWnd(); }
    void onServerMsgRecv(engine::Node* node, void* data);

    void onClickBuy(engine::Ref* sender);
    void onClickBuyOn(engine::Ref* sender);
    void onGetClicked(engine::Ref* sender);
    void onBagBuyClicked(engine::Ref* sender);
    void onBagDetailClicked(engine::Ref* sender);
    void onGetDetailClicked(engine::Ref*) {}

    // "%d|%d|%d" (year, month, day) of the local calendar date of a Unix time.
    static std::string dateText(int64_t unixTime);
    // Whether the card's end (a day number) falls on the server's today.
    static bool endsToday();

    uint32_t getGiftGold() const { return m_giftGold; }
    uint16_t getBagItem() const { return m_bagItem; }
    uint16_t getBagNumber() const { return m_bagNumber; }

private:
    struct Pending {
        bool marked = false;
        bool answered = false;  // its result reply (or the refused renewal) came
        bool success = false;
    };

    QZ_LayerEventMonthCard() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    template <void (QZ_LayerEventMonthCard::*H)(engine::Ref*)>
    void onControl(engine::Ref* sender, unsigned) { (this->*H)(sender); }

    // 13302's two reward blocks: the gift's fourth amount, the bag's last item.
    void readBlocks(SerBuffer* buffer);
    void chargeBox(const char* textKey, int value);
    void noCardBox();
    // The item node at the marker's place in its parent; the one placed before goes first.
    engine::Node* placeItem(engine::Node* old, engine::Node* marker, uint16_t item);
    // Shows the box of an answered pending mark and clears it; true when it was a success.
    static bool takeOutcome(Pending& p, bool& shown);

    engine::Node* m_pNodeBuy = nullptr;
    engine::Node* m_pNodeBuyOn = nullptr;
    engine::Node* m_pNodeHasGet = nullptr;
    engine::Node* m_pNodeGet = nullptr;
    engine::Node* m_pNodeHasBuy = nullptr;
    engine::Node* m_pNodeBag = nullptr;
    engine::Node* m_pPosisionGet = nullptr;
    engine::Node* m_pPositionBuy = nullptr;
    engine::LabelTTF* m_pTextHasBuy1 = nullptr;
    engine::LabelTTF* m_pTextHasBuy2 = nullptr;
    engine::LabelTTF* m_pTextDayLeft = nullptr;
    engine::LabelTTF* m_pTextBuyTip1 = nullptr;
    engine::LabelTTF* m_pTextBuyTip2 = nullptr;
    engine::LabelTTF* m_pTextBuy = nullptr;
    engine::LabelTTF* m_pTextBuyOn = nullptr;
    engine::LabelTTF* m_pTextGetName = nullptr;
    engine::LabelTTF* m_pTextBagName = nullptr;
    engine::LabelTTF* m_pTextBagBuy = nullptr;
    engine::Node* m_pGetNumber = nullptr;
    engine::Node* m_pBagNumber = nullptr;

    engine::Node* m_giftNode = nullptr;  // placed by the last redraw (owned by its parent)
    engine::Node* m_bagNode = nullptr;
    uint16_t m_need = 0, m_days = 0, m_paid = 0, m_bagPrice = 0;
    bool m_running = false, m_giftTaken = false, m_bagBought = false;
    uint32_t m_giftGold = 0;
    uint16_t m_bagItem = 0, m_bagNumber = 0;
    Pending m_buy, m_gift, m_bag;
};
