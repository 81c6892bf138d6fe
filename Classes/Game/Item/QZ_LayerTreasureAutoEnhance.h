// The treasure auto rank-up popup.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerRankAutoEnhance.h"

// Unworn unranked 4-star treasures other than the target, each giving its experience + 10, read
// against the treasure experience table one entry lower; refuses with "背包四星宝物不足，无法升阶哦"
// only when no rank can be reached; reads every 10634.
class QZ_LayerTreasureAutoEnhance : public QZ_LayerRankAutoEnhance {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_teasurerank2.ccbi";

    static QZ_LayerTreasureAutoEnhance* create(uint64_t itemUID, engine::Array* materials);

protected:
    bool eligible(const ItemData* item, const ItemTemplete* t) const override;
    int64_t gainOf(const ItemData* item) const override;
    int maxRanks(uint8_t rank, uint8_t star, int64_t experience, int64_t total) const override;
    int64_t needFor(uint8_t rank, int chosen, uint8_t star, int64_t experience) const override;
    void showAttributes(const ItemTemplete* t, uint8_t from, uint8_t to) override;
    bool refuse() const override;
    bool replyNow() const override { return true; }
    std::vector<ItemData*> candidates() const override;

private:
    QZ_LayerTreasureAutoEnhance() = default;
};
