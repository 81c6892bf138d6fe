// One offered skill of the pick screen: icon, name and description; a tap picks it.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "obj_bloodwar_skill_icon1". "onSkillClick" calls the stored handler with the skill id;
// without one it does nothing.
class QZ_NodeBloodWarSkillSelect : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    using Handler = void (engine::Ref::*)(int);

    static QZ_NodeBloodWarSkillSelect* create(int skillID);
    ~QZ_NodeBloodWarSkillSelect() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    void addCallBack(engine::Ref* target, Handler handler);
    engine::Ref* getTarget() const { return m_target; }
    Handler getEventHander() const { return m_handler; }
    void onSkillClick(engine::Ref* sender);

private:
    QZ_NodeBloodWarSkillSelect() = default;
    bool init(int skillID);

    int m_skillID = 0;
    engine::Ref* m_target = nullptr;  // not held: the screen that owns this cell
    Handler m_handler = nullptr;
    engine::Sprite* m_skillIcon = nullptr;
    engine::LabelTTF* m_skillNmae = nullptr;
    engine::LabelTTF* m_skillDesc = nullptr;
};
