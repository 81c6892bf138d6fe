// The rune auto rank-up popup.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerRankAutoEnhance.h"

// Free unranked runes other than the target, each giving its experience; also "m_pTip" (shown
// empty). Refuses with "背包符文不足，无法升阶哦" when no rank can be reached or nothing is chosen.
class QZ_LayerRuneAutoEnhance : public QZ_LayerRankAutoEnhance {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_teasurerank2.ccbi";

    static QZ_LayerRuneAutoEnhance* create(uint64_t itemUID, engine::Array* materials);
    ~QZ_LayerRuneAutoEnhance() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    bool eligible(const ItemData* item, const ItemTemplete* t) const override;
    int64_t gainOf(const ItemData* item) const override;
    int maxRanks(uint8_t rank, uint8_t star, int64_t experience, int64_t total) const override;
    int64_t needFor(uint8_t rank, int chosen, uint8_t star, int64_t experience) const override;
    void showAttributes(const ItemTemplete* t, uint8_t from, uint8_t to) override;
    bool refuse() const override;
    bool replyNow() const override;
    std::vector<ItemData*> candidates() const override;
    void decorate() override;

private:
    QZ_LayerRuneAutoEnhance() = default;
    engine::LabelTTF* m_pTip = nullptr;
};
