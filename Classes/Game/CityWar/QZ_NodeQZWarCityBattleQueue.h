// One line-up queue of the city info: the march of the viewed city towards one target (the city
// itself for its defence, a boss camp or a neighbour), five slots to join or inspect.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

struct p_march_info;
namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
}

// Layout "ccbfiles/obj_tripartite_team.ccbi" ("Default Timeline" runs once made).
class QZ_NodeQZWarCityBattleQueue : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_team.ccbi";
    // Sizes the per-slot arrays, and its last index is the one slot that can offer a join. The
    // numbered click handlers are written out by hand, so a change here needs them changed too.
    static constexpr int kSlots = 5;
    // onResetWnd gives each slot one of these: nobody there, free for the player to join, a member
    // whose card is masked, or a member whose card is shown. onGerClick reacts only to kJoin and
    // kShown.
    enum SlotState { kEmpty = 0, kJoin = 1, kHidden = 2, kShown = 3 };
    static QZ_NodeQZWarCityBattleQueue* create(uint32_t curCityId, uint32_t targetCityId);
    ~QZ_NodeQZWarCityBattleQueue() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onGerClick(int slot);
    void onGerClick1(engine::Ref* sender, unsigned int event);
    void onGerClick2(engine::Ref* sender, unsigned int event);
    void onGerClick3(engine::Ref* sender, unsigned int event);
    void onGerClick4(engine::Ref* sender, unsigned int event);
    void onGerClick5(engine::Ref* sender, unsigned int event);
    uint32_t getCurCityId() const { return m_curCityId; }
    uint32_t getTargetCityId() const { return m_targetCityId; }
    // An index out of range also gives kEmpty, so that answer alone does not prove the index
    // valid.
    int getSlotState(int slot) const { return slot >= 0 && slot < kSlots ? m_state[slot] : kEmpty; }

private:
    QZ_NodeQZWarCityBattleQueue() = default;
    bool init(uint32_t curCityId, uint32_t targetCityId);
    // Null when the viewed city has no march to the target.
    const p_march_info* march() const;

    // Both ids are set once in init and stay fixed for the row's life.
    uint32_t m_curCityId = 0;
    uint32_t m_targetCityId = 0;
    // State of each slot as of the last onResetWnd; clicks rely on it.
    int m_state[kSlots] = {};
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    // The nodes from here on are bound while the layout is read and released in the destructor.
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pCityName = nullptr;
    engine::Node* m_pCityInfo = nullptr;
    engine::Node* m_pDefenceName = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Node* m_pMaskHide[kSlots] = {};
    engine::Node* m_pMaskAdd[kSlots] = {};
    engine::Node* m_pMaskNull[kSlots] = {};
    engine::Node* m_pHead[kSlots] = {};
    engine::Node* m_pMyFlag[kSlots] = {};
    engine::ControlButton* m_pButton[kSlots] = {};
    engine::Node* m_pNodeParticle[kSlots] = {};
};
