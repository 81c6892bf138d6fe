// The assistant page of the general command menu: three assistant slots and their skills.
#pragma once

#include <cstdint>

#include "Game/General/AssistantIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_NodeGerCard;
namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
class Menu;
class MenuItem;
class MenuItemImage;
class SpriteFrame;
class Touch;
}  // namespace engine

// Layouts "gui_main_general_0" and "gui_main_embattle2" ("open" runs). Slot i is line-up position
// 6 + i (wire 7 + i); a slot is usable when opened and holding a general. Closed slots say why
// (level or reputation); a tap opens the slot for reputation, fills an empty one through the
// general list, or shows a filled one on the equipment page. Locks (page-only) keep skills out of
// a re-roll, which names every unlocked slot, opened or not; the last unlocked usable skill
// cannot be locked. Cards drag between opened slots (type 0: no drags). Touches: targeted at
// priority 0, swallowing what it claims. Hears 10410, 15302, 15305, 15307 (the line-up data has
// parsed them).
class QZ_LayerGerAssistant : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = assistant_ids::kSlots;
    static constexpr int kTouchPriority = 0;

    static QZ_LayerGerAssistant* create(int type);
    ~QZ_LayerGerAssistant() override;
    QZ_DECLARE_LAYOUT_BINDING();

    virtual bool init(int type);
    void onResetWnd() override;
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The enabled slot item under the touch, tagged with its slot; none otherwise.
    engine::MenuItem* itemForTouch(engine::Touch* touch);

    bool isPosValid(int slot) const;
    void showSkillLockState();
    void showUnlockPopup(int cost);
    void goUnlock(engine::Ref* sender);
    void check_posAndChangeCand(int position);
    void onEnterNodeGerList(int type, int position, int mode);
    void onEquipClicked2(engine::Ref* sender);
    void cs_ger_move_pos(unsigned char from, unsigned char to);
    void sc_ger_move_pos();
    void onServerMsgRecv(engine::Node* node, void* data);

    void onGerSelMenuClick(int slot);
    void onSkillLockStateChange(int slot);
    void onGerSkillChoose(int slot);
    void onCloseClicked(engine::Ref* sender);
    void onGerSelMenuClick1(engine::Ref* sender);
    void onGerSelMenuClick2(engine::Ref* sender);
    void onGerSelMenuClick3(engine::Ref* sender);
    void onLockClick1(engine::Ref* sender);
    void onLockClick2(engine::Ref* sender);
    void onLockClick3(engine::Ref* sender);
    void onGerSkillChooseClick1(engine::Ref* sender, unsigned int event);
    void onGerSkillChooseClick2(engine::Ref* sender, unsigned int event);
    void onGerSkillChooseClick3(engine::Ref* sender, unsigned int event);
    void onRefreshClick(engine::Ref* sender, unsigned int event);

    bool isLocked(int slot) const { return slot >= 0 && slot < kSlots && m_locks[slot]; }
    bool canReroll() const { return m_canReroll; }
    QZ_NodeGerCard* getCard(int slot) const { return slot >= 0 && slot < kSlots ? m_cards[slot] : nullptr; }
    engine::Node* getAnchor(int slot) const { return slot >= 0 && slot < kSlots ? m_pNode[slot] : nullptr; }
    engine::Node* getLockHolder(int slot) const { return slot >= 0 && slot < kSlots ? m_pNodeLock[slot] : nullptr; }
    engine::LabelTTF* getLevelLimit(int slot) const { return slot >= 0 && slot < kSlots ? m_pLevelLimit[slot] : nullptr; }
    engine::LabelTTF* getGerName(int slot) const { return slot >= 0 && slot < kSlots ? m_pGerName[slot] : nullptr; }
    engine::LabelTTF* getSkillName(int slot) const { return slot >= 0 && slot < kSlots ? m_pGerSkillName[slot] : nullptr; }
    engine::Node* getAddMarker(int slot) const;
    engine::MenuItem* getSlotItem(int slot) const;
    engine::LabelTTF* getRefreshCost() const { return m_pRefreshCost; }
    engine::ControlButton* getRefreshButton() const { return m_pRefreshButton; }

private:
    QZ_LayerGerAssistant() = default;
    using QZ_LayerWindow::init;
    void moveCardTo(QZ_NodeGerCard* card, int slot);
    void takeLocksFromServer();

    int m_type = 1;
    int m_pressed = -1;
    int m_drop = -1;
    int m_unlockSlot = -1;
    bool m_locks[kSlots] = {};
    bool m_canReroll = false;
    QZ_NodeGerCard* m_cards[kSlots] = {};  // retained
    engine::SpriteFrame* m_lockFrames[kSlots][2] = {};  // retained: unlocked look, locked look
    engine::LayoutAnimationManager* m_animation = nullptr;

    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pNode[kSlots] = {};
    engine::Node* m_pShowNode[kSlots] = {};
    engine::LabelTTF* m_pLevelLimit[kSlots] = {};
    engine::Menu* m_pGerSelMenu[kSlots] = {};
    engine::MenuItemImage* m_pGerSelMenuItem[kSlots] = {};
    engine::Node* m_pInfoPannel[kSlots] = {};
    engine::LabelTTF* m_pGerName[kSlots] = {};
    engine::LabelTTF* m_pGerLevel[kSlots] = {};
    engine::LabelTTF* m_pGerSkillName[kSlots] = {};
    engine::LabelTTF* m_pGerSkillDes[kSlots] = {};
    engine::Node* m_pNodeLock[kSlots] = {};
    engine::MenuItemImage* m_pLock[kSlots] = {};
    engine::Node* m_pNodeRefresh = nullptr;
    engine::ControlButton* m_pRefreshButton = nullptr;
    engine::LabelTTF* m_pRefreshCost = nullptr;
    engine::LabelTTF* m_pRefreshLeft = nullptr;
};
