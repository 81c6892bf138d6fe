// The popup of one blood-war skill: icon, name, level, country and details.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_bloodwar_skill_information"; a skill without a row shows the layout as it is. The
// country is the text of key 90000206 + country (eight digits).
class QZ_LayerBloodWarSkillInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerBloodWarSkillInfo* create(int skillID);
    ~QZ_LayerBloodWarSkillInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onCloseClicked(engine::Ref* sender);

    engine::LabelTTF* getCountryLabel() const { return m_countryLab; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLab; }

private:
    QZ_LayerBloodWarSkillInfo() = default;
    bool init(int skillID);

    int m_skillID = 0;
    engine::Node* m_icon = nullptr;
    engine::LabelTTF* m_nameLab = nullptr;
    engine::LabelTTF* m_levelLab = nullptr;
    engine::LabelTTF* m_countryLab = nullptr;
    engine::LabelTTF* m_descLab = nullptr;
};
