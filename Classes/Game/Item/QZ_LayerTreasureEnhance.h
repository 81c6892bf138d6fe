// The treasure rank-up screen of one owned treasure.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerRankEnhance.h"

// The treasure form of the rank-up screen: the treasure experience table one entry lower, a
// material gives its experience + 10, no rank gate, 10634 read on every reply; at rank 9 a 5-star
// treasure offers the forge screen. The one-key fill takes treasures of 4 stars or fewer.
class QZ_LayerTreasureEnhance : public QZ_LayerRankEnhance {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_teasurerank.ccbi";

    static QZ_LayerTreasureEnhance* create(unsigned long long uid);
    void messageboxTipGo(engine::Ref* sender);

protected:
    const Texts& texts() const override;
    int64_t gainOf(const ItemData* material) const override;
    void expRange(uint8_t rank, uint8_t star, int64_t& low, int64_t& high) const override;
    uint8_t reachOf(int64_t experience, uint8_t star) const override;
    int64_t topTotal(uint8_t star) const override;
    int64_t nextTotal(uint8_t rank, uint8_t star) const override;
    void showAttributes(const ItemTemplete* t, uint8_t rank, const uint8_t* reach) override;
    void showTopRank(const ItemTemplete* t) override;
    bool atTopRank(const ItemTemplete* t, bool rankUp) override;
    bool eligibleForFill(const ItemData* item, const ItemTemplete* t) const override;
    bool checkGate(uint8_t) const override { return true; }
    void sendEat() override;
    bool replyNow() const override { return true; }
    void onNothingToFill() override;
    QZ_LayerWindow* makeList(bool materials) override;
    QZ_LayerWindow* makeAutoPopup() override;
    void onForge() override;
    std::vector<ItemData*> candidates() const override;

private:
    QZ_LayerTreasureEnhance() = default;
};
