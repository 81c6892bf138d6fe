// One buy-back entry: a missed activity of "xml/explore.xml" whose rewards can be bought back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// Reference-counted, owned by ExploreManager. The id, description and icon come from the table;
// status, price and the two reward slots from the last info reply that named the entry.
class ExploreData : public engine::Ref {
public:
    static constexpr int kRewardSlots = 2;
    // Reward kinds (1 item or currency, 2 general) and the currency ids a reply's type maps to.
    static constexpr uint8_t kKindItem = 1;
    static constexpr uint8_t kKindGeneral = 2;
    static constexpr uint16_t kCoinID = 21100;
    static constexpr uint16_t kReputationID = 21102;
    static constexpr uint16_t kRoleExpID = 21103;

    struct Reward {
        uint8_t type = 0;
        uint16_t valueID = 0;
        uint32_t amount = 0;
    };

    static ExploreData* create() {
        auto* d = new ExploreData();
        d->autorelease();
        return d;
    }

    uint16_t getInquireID() const { return m_inquireID; }
    void setInquireID(uint16_t id) { m_inquireID = id; }
    const std::string& getDescription() const { return m_description; }
    void setDescription(const std::string& text) { m_description = text; }
    const std::string& getIcon() const { return m_icon; }
    void setIcon(const std::string& picture) { m_icon = picture; }
    // Low byte 1: already bought. The list row shows the same number as the times left.
    uint16_t getStatus() const { return m_status; }
    void setStatus(uint16_t status) { m_status = status; }
    uint16_t getGoldPrice() const { return m_goldPrice; }
    void setGoldPrice(uint16_t gold) { m_goldPrice = gold; }
    // The slots the last reply filled (0 to 2); the others are zeroed.
    int getRewardCount() const { return m_rewardCount; }
    const Reward& getReward(int slot) const { return m_rewards[slot == 1 ? 1 : 0]; }
    void setRewards(const Reward* rewards, int count);
    bool isBuyable() const { return m_buyable; }
    void setBuyable(bool buyable) { m_buyable = buyable; }

private:
    ExploreData() = default;
    uint16_t m_inquireID = 0;
    std::string m_description;
    std::string m_icon;
    uint16_t m_status = 0;
    uint16_t m_goldPrice = 0;
    Reward m_rewards[kRewardSlots];
    int m_rewardCount = 0;
    bool m_buyable = false;
};

inline void ExploreData::setRewards(const Reward* rewards, int count) {
    m_rewardCount = count < 0 ? 0 : (count > kRewardSlots ? kRewardSlots : count);
    for (int i = 0; i < kRewardSlots; ++i) m_rewards[i] = i < m_rewardCount ? rewards[i] : Reward();
}
