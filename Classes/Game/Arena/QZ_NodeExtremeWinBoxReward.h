// The popup of a locked or unlocking win box: its rewards, the unlock button, or the count-down
// with the quick-open price.
#pragma once

#include <cstdint>

#include "Game/Arena/ExtremeRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "gui_main_legionbattle_boxreward", a child overlay of the main screen, whose popup flag
// it clears when it closes. Its reply handler runs after the manager's and the main screen's.
// A position without a held box shows an empty name, no reward and no button.
class QZ_NodeExtremeWinBoxReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kRewardSlots = 3;

    static QZ_NodeExtremeWinBoxReward* create();
    ~QZ_NodeExtremeWinBoxReward() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void setBoxPos(int position, kBoxState state);
    // Shows the box as it is now; while it unlocks, asks its quick-open price (16820).
    void refreshWindow();
    int getBoxPos() const { return m_pos; }
    kBoxState getState() const { return m_state; }

    void onOpenClick(engine::Ref* sender, unsigned int event);
    void onQuickOpenClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

private:
    QZ_NodeExtremeWinBoxReward() = default;
    void onServerMsgRecv(engine::Node* node, void* data);
    void tick(float dt);
    void close();
    void showReward(int slot, const WinBoxRewardTemplete& reward);

    int m_pos = -1;
    kBoxState m_state = kBoxLocked;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelNeed = nullptr;
    engine::LabelTTF* m_pLabelOtherBoxIsOpen = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::Node* m_pButtonOpen = nullptr;
    engine::Node* m_pNodeQuickOpen = nullptr;
    engine::Node* m_pNode[kRewardSlots] = {};
    engine::Sprite* m_pSpriteLow[kRewardSlots] = {};
    engine::Sprite* m_pSpriteMid[kRewardSlots] = {};
    engine::Sprite* m_pSpriteHigh[kRewardSlots] = {};
    engine::LabelTTF* m_pLabelRewardName[kRewardSlots] = {};
};
