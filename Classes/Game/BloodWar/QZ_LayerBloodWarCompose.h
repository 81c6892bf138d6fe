// The blood war's line-up screen (compete states 3 and 4): positions and bound skills.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class ScrollView;
}  // namespace engine
class QZ_NodeBloodWarGerCard;
class QZ_NodeBloodWarSkill;
class QZ_NodeBloodWarSkillCompose;

// Layout "gui_bloodwar_compose". Skill mode (the start): a picked skill dragged onto a row of the
// list (inside its visible part) is bound to the row's general; a row's bound skill tapped is
// unbound. Team mode: a card dragged onto another formation slot moves the general there (slot 0
// is sent as position 2). A drop on nothing puts the card or icon back in its own slot within
// 0.1 s. Every change is the server's: each sends one request and the pushes redraw; 20231, 20233,
// 20257 and 20258 keep the list's place, 20237 does not. At most 5 icons and 10 rows; an entry
// whose slot falls outside 0-12 is not drawn.
class QZ_LayerBloodWarCompose : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kGerSlots = 13, kSkillSlots = 5, kRows = 10;
    static constexpr int kSkillMode = 0, kTeamMode = 1;
    static constexpr int kScrollPriority = -128;
    static constexpr float kBackSeconds = 0.1f;

    static QZ_LayerBloodWarCompose* create();
    ~QZ_LayerBloodWarCompose() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void cancelSkill(uint64_t gerUID, uint16_t skillID);
    void onEnterClick(engine::Ref* sender, unsigned int event);
    void onSkillClick(engine::Ref* sender, unsigned int event);
    void onTeamClick(engine::Ref* sender, unsigned int event);

    // (group, position) a drop on that slot sends.
    static void slotPlace(int slot, uint8_t& group, uint8_t& pos);
    // The slot a line-up entry is drawn in.
    static int slotOf(uint8_t group, uint8_t pos);

    int getMode() const { return m_mode; }
    engine::ScrollView* getScrollView() const { return m_scroll; }
    engine::Node* getGerSlot(int i) const { return i >= 0 && i < kGerSlots ? m_gerND[i] : nullptr; }
    engine::Node* getSkillSlot(int i) const { return i >= 0 && i < kSkillSlots ? m_skillND[i] : nullptr; }
    QZ_NodeBloodWarGerCard* getCard(int i) const { return i >= 0 && i < kGerSlots ? m_cards[i] : nullptr; }
    QZ_NodeBloodWarSkill* getIcon(int i) const { return i >= 0 && i < kSkillSlots ? m_icons[i] : nullptr; }
    QZ_NodeBloodWarSkillCompose* getRow(int i) const { return i >= 0 && i < kRows ? m_rows[i] : nullptr; }

private:
    QZ_LayerBloodWarCompose() = default;
    bool init() override;
    void showMode();
    void saveOffset();
    int gerSlotAt(engine::Touch* touch, int skip) const;
    int skillSlotAt(engine::Touch* touch) const;
    int rowAt(engine::Touch* touch) const;
    void raise(engine::Node* slot, bool up);
    void endTeamDrag(engine::Touch* touch, bool drop);
    void endSkillDrag(engine::Touch* touch, bool drop);

    int m_mode = kSkillMode;
    int m_dragGer = -1;
    int m_dragSkill = -1;
    int m_slotZ = 0;
    bool m_keepOffset = false;
    engine::Point m_savedOffset;
    engine::ScrollView* m_scroll = nullptr;  // a child of m_pScrollNode
    // Shown in the slots and rows (children of them; not held).
    QZ_NodeBloodWarGerCard* m_cards[kGerSlots] = {};
    QZ_NodeBloodWarSkill* m_icons[kSkillSlots] = {};
    QZ_NodeBloodWarSkillCompose* m_rows[kRows] = {};
    engine::Node* m_gerND[kGerSlots] = {};
    engine::Node* m_skillND[kSkillSlots] = {};
    engine::Node* m_skillPanel = nullptr;
    engine::Node* m_teamPanel = nullptr;
    engine::Node* m_pScrollNode = nullptr;
    engine::ControlButton* m_skillBtn = nullptr;
    engine::ControlButton* m_gerBtn = nullptr;
};
