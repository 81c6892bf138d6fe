// The blood war's pick screen (compete states 1 and 2): three offers at a time, the picks so far.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}

// Layout "gui_bloodwar_pick": up to ten picked generals (cards of kind 0, type 0), five picked
// skills and, by the compete state, up to three general or skill offers; a tap on an offer sends
// the pick. 20212, 20214, 20217 and 20219 redraw on result 1 only.
class QZ_LayerBloodWarSelect : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kGers = 10, kSkills = 5, kChoices = 3;

    static QZ_LayerBloodWarSelect* create();
    ~QZ_LayerBloodWarSelect() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void selelctOneGer(int typeID);
    void selelctOneSkill(int skillID);
    void onHelpClick(engine::Ref* sender, unsigned int event);

    engine::Node* getGerNode(int i) const { return i >= 0 && i < kGers ? m_gerIcon[i] : nullptr; }
    engine::Node* getSkillNode(int i) const { return i >= 0 && i < kSkills ? m_skillIcon[i] : nullptr; }
    engine::Node* getChoiceNode(int i) const { return i >= 0 && i < kChoices ? m_selectND[i] : nullptr; }

private:
    QZ_LayerBloodWarSelect() = default;
    bool init() override;

    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::Node* m_gerIcon[kGers] = {};
    engine::Node* m_skillIcon[kSkills] = {};
    engine::Node* m_selectND[kChoices] = {};
    engine::Node* m_titleGer = nullptr;
    engine::Node* m_titleSkill = nullptr;
};
