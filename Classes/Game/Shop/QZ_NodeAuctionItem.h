// One row of the auction list: the item's picture and name, and the selection mark.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_RewardData;
namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/obj_auction_list.ccbi" (members m_pNodeSize, m_pActive, m_pIcon, m_pName).
class QZ_NodeAuctionItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeAuctionItem* create(uint16_t id);
    ~QZ_NodeAuctionItem() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void setActive(bool active);
    uint16_t getItemId() const { return m_id; }
    bool isActive() const;

    // The reward's first item with its count, else its first general's card (autoreleased); null
    // without either.
    static engine::Node* rewardIcon(const QZ_RewardData* reward);
    // The first reward entry's name; empty without one.
    static std::string rewardName(const QZ_RewardData* reward);
    // Empties the holder and puts the reward's icon in it, centred.
    static void placeIcon(engine::Node* holder, const QZ_RewardData* reward);

private:
    QZ_NodeAuctionItem() = default;
    using QZ_LayerWindow::init;
    bool init(uint16_t id);

    uint16_t m_id = 0;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pActive = nullptr;
    engine::Node* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
};
