// The player's own mine: the current mine, the shop of up to six mine types, the guard slot and
// the dig, refresh, buy and guard buttons.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class MenuItemSprite;
class Sprite;
}

// Layout "ccbfiles/gui_main_mining02.ccbi". The manager (registered at login) has read each reply
// first. Slot i shows the table row i in ascending id order (six at most); every request that
// changes the mine disables all buttons, and the refresh after its reply brings them back.
class QZ_LayerMineSelf : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_mining02.ccbi";
    static constexpr int kSlots = 6;
    static constexpr int kStars = 6;

    static QZ_LayerMineSelf* create();
    ~QZ_LayerMineSelf() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void DisableAllButton();
    void UpdateRoleIcon(int roleId);

    void onRefreshBtnClick(engine::Ref* sender, unsigned event);
    void onStartDigBtnClick(engine::Ref* sender, unsigned event);
    void onBtnBuyClick(engine::Ref* sender, unsigned event);
    void onBuyLowYesClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onBtnGuadClick(engine::Ref* sender);

    // The mine type slot i offers; -1 while empty or out of range.
    int getSlotType(int index) const { return index >= 0 && index < kSlots ? m_slotType[index] : -1; }
    int getPendingBuy() const { return m_pendingBuy; }

private:
    QZ_LayerMineSelf() = default;
    void buy(int index);

    // The offer slots (one per member number 1 to 6).
    engine::LabelTTF* m_pLabelMineName[kSlots] = {};
    engine::ControlButton* m_pBtnBuy[kSlots] = {};
    engine::Node* m_pNodeHasMine[kSlots] = {};
    engine::LabelTTF* m_pLabelCost[kSlots] = {};
    engine::Node* m_pNodeHighLight[kSlots] = {};
    int m_slotType[kSlots] = {-1, -1, -1, -1, -1, -1};
    engine::Sprite* m_pStar[kStars] = {};
    engine::ControlButton* m_pBtnStartDig = nullptr;
    engine::ControlButton* m_pBtnRefresh = nullptr;
    engine::MenuItemSprite* m_pBtnGuard = nullptr;
    engine::LabelTTF* m_pLabelRefresh = nullptr;
    engine::LabelTTF* m_pLabelCurMineName = nullptr;
    engine::LabelTTF* m_pLabelCurMineTime = nullptr;
    engine::LabelTTF* m_pLabelCurMineCoin = nullptr;
    engine::LabelTTF* m_pLabelCurMineRate = nullptr;
    engine::Node* m_pNodeDigging = nullptr;
    engine::Node* m_pSpriteAdd = nullptr;
    engine::Node* m_pCancelInvite = nullptr;
    engine::Sprite* m_pRoleIcon = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;
    int m_pendingBuy = -1;
};
