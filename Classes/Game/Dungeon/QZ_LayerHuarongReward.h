// The floor-pass reward popup: three face-down cards, one to turn; the server decides what each
// holds and which one the player gets.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeHuarongCard;
class ReplyReader;
namespace engine {
class Array;
class LabelTTF;
class Node;
}

// Modal; hears 11371 after the event manager. A card takes a click only while the record's
// pending floor-pass value is other than 1. A refused claim shows the commit button, so the popup
// can still be closed.
class QZ_LayerHuarongReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kCards = 3;
    static constexpr const char* kPassTable = "xml/huarong_pass_reward.xml";

    static QZ_LayerHuarongReward* create();
    // Adds one popup to the running scene at that z-order unless one is shown there already (the
    // hub, the lobby and every refresh of the floor screen ask for it); the popup shown, or none.
    static QZ_LayerHuarongReward* showOnce(int zOrder);

    ~QZ_LayerHuarongReward() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onServerMsgRecv(engine::Node* node, void* data);

    // The first "levelreward" above the current floor on m_pNextRewardLevel, else "10000833".
    void getNexNum();
    void turnAllFront();
    void onTurnCallback(engine::Ref* sender);
    void onCommitClicked(engine::Ref* sender);
    // From the cards.
    void onCardClicked(QZ_NodeHuarongCard* card);
    void onCardTurned(QZ_NodeHuarongCard* card);

    QZ_NodeHuarongCard* getCard(int index) const { return index >= 0 && index < kCards ? m_cards[index] : nullptr; }
    engine::Array* getRewards() const { return m_rewards; }

private:
    QZ_LayerHuarongReward() = default;
    void onClaimReply(ReplyReader& r);
    void turnOthers();

    QZ_NodeHuarongCard* m_cards[kCards] = {};
    engine::Array* m_rewards = nullptr;  // retained; RewardTempleteValue
    engine::Node* m_pNodeCommit = nullptr;
    engine::LabelTTF* m_pNextRewardLevel = nullptr;
    engine::Node* m_pRewardItem[kCards] = {};
};
