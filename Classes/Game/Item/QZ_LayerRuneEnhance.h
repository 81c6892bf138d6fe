// The rune rank-up screen of one owned rune.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerRankEnhance.h"

// The rune form of the rank-up screen: the rune experience table with the template star, a
// material gives its own experience, the rank gate of the rune data, 10634 read once the batch
// list is empty; also binds "m_pTitle" and "m_pTextRankMaxTip". Eligible materials: free unranked
// runes other than the target.
class QZ_LayerRuneEnhance : public QZ_LayerRankEnhance {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_teasurerank.ccbi";

    static QZ_LayerRuneEnhance* create(uint64_t itemUID);
    ~QZ_LayerRuneEnhance() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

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
    bool checkGate(uint8_t reach) const override;
    void sendEat() override;
    bool replyNow() const override;
    void onNothingToFill() override;
    QZ_LayerWindow* makeList(bool materials) override;
    QZ_LayerWindow* makeAutoPopup() override;
    void decorate() override;
    std::vector<ItemData*> candidates() const override;

private:
    QZ_LayerRuneEnhance() = default;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTextRankMaxTip = nullptr;
};
