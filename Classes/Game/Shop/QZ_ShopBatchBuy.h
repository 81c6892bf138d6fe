// The popup in which the player chooses how many units of an ingot-shop goods to buy.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_item_choose.ccbi" over a modal backdrop. The count starts at 1 and stays
// within [1, largest]: 99 for gold (balance gold plus bonus gold), 20 for coins; another currency
// has no balance and a largest count of 1. Costs are worked out in 64 bits. Pushed on the goods
// list; confirm sends the purchase (the count as 8 bits) and closes it.
class QZ_ShopBatchBuy : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_item_choose.ccbi";

    static QZ_ShopBatchBuy* create(uint16_t shopID, uint16_t goodsID, uint8_t kind, int32_t price);
    ~QZ_ShopBatchBuy() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    virtual bool init(uint16_t shopID, uint16_t goodsID, uint8_t kind, int32_t price);
    // "购买%d个" and "%d" of the count.
    void onResetWnd() override;

    int getCount() const { return m_count; }
    int getMaxCount() const { return m_maxCount; }
    int64_t getBalance() const { return m_balance; }

    void onDec1(engine::Ref* sender);
    void onDec10(engine::Ref* sender);
    void onInc1(engine::Ref* sender);
    void onInc10(engine::Ref* sender);
    void onConfirmOpen(engine::Ref* sender);
    void onCancleOpen(engine::Ref* sender);

private:
    QZ_ShopBatchBuy() = default;
    bool covers(int64_t count) const { return m_balance >= count * m_price; }
    // The largest count the balance pays for.
    int affordable() const;

    uint16_t m_shopID = 0;
    uint16_t m_goodsID = 0;
    uint8_t m_kind = 0;
    int64_t m_price = 0;
    int m_count = 1;
    int m_maxCount = 1;
    int64_t m_balance = 0;
    engine::LabelTTF* m_pOpenCount = nullptr;
    engine::LabelTTF* m_pOpenText = nullptr;
};
