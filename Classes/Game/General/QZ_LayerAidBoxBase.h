// What the lieutenant's attribute boxes share: the slot, the three locks and their cool-down,
// the cost labels and the good-attribute warning.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class LieutenantData;
namespace engine {
class LabelTTF;
class MenuItemImage;
class SpriteFrame;
}  // namespace engine

// Attribute k: 1 special, 2 attack, 3 HP, read from the lieutenant as (special id, lock 1),
// (attack id, lock 2), (HP id, lock 3). A lock click waits out a 1 s cool-down; at most two
// attributes lock; unlocking always works. Hears 10464, 10466, 10468, 10475 (parsed by the
// line-up data first) and hands them to onReply.
class QZ_LayerAidBoxBase : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr float kLockCoolDown = 1.0f;
    static constexpr uint16_t kLockReply = 10464, kUnlockReply = 10466, kRerollReply = 10468, kKeepReply = 10475;

    ~QZ_LayerAidBoxBase() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void update(float dt) override;

    uint8_t getPosition() const { return m_position; }
    int getLockCount() const { return m_lockCount; }
    bool canReroll() const { return m_canReroll; }
    engine::Node* getLockHolder(int k) const { return k >= 0 && k < 3 ? m_pNodeLock[k] : nullptr; }
    engine::LabelTTF* getCostInfo() const { return m_pCostInfo; }
    void onServerMsgRecv(engine::Node* node, void* data);

protected:
    QZ_LayerAidBoxBase() = default;
    LieutenantData* lieutenant() const;
    uint8_t lockOf(int k) const;
    // Counts the locks and shows each lock button's look.
    void showLockState();
    // A lock click on attribute k (1-3): unlock when locked, lock when fewer than two are.
    void lockClick(int k, float waitSeconds);
    // True when a re-roll would replace an unlocked attack or HP value of 1800 or more.
    bool warnsBeforeReroll() const;
    // The good-attribute question; its first button calls `goOn` on this box.
    void askBeforeReroll(const char* textKey, engine::SEL_MenuHandler goOn);
    // Gold plus bonus gold and the held cost items.
    void showWealth(uint32_t held);
    void keepLockFrames();
    virtual void onReply(uint16_t number, uint8_t first, uint8_t second) = 0;
    void listen();

    uint8_t m_position = 0;
    int m_lockCount = 0;
    bool m_canReroll = false;
    float m_coolDown = 0;
    engine::SpriteFrame* m_lockFrames[3][2] = {};  // retained: unlocked look, locked look

    engine::MenuItemImage* m_pLock[3] = {};
    engine::Node* m_pNodeLock[3] = {};
    engine::Node* m_pPar[3] = {};
    engine::LabelTTF* m_pCostInfo = nullptr;
    engine::LabelTTF* m_pItemNum = nullptr;
    engine::LabelTTF* m_pGold = nullptr;
};
