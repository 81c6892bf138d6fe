// The popup of one blood-war general: face, name, level, quality, attack, HP and talent.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_bloodwar_ger_information". The type names the list the uid is looked up in (see
// QZ_ManagerBloodWar::findGerOfType; the index is the report's replay id for 6 and 7); a general
// not found shows the layout as it is. The values go through the checked formatter.
class QZ_LayerBloodWarGerInfo : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerBloodWarGerInfo* create(uint64_t uid, int type, int index);
    ~QZ_LayerBloodWarGerInfo() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onCloseClicked(engine::Ref* sender);

    bool isShown() const { return m_shown; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLab; }

private:
    QZ_LayerBloodWarGerInfo() = default;
    bool init(uint64_t uid, int type, int index);

    uint64_t m_uid = 0;
    int m_type = 0;
    int m_index = 0;
    bool m_shown = false;
    engine::Node* m_icon = nullptr;
    engine::LabelTTF* m_nameLab = nullptr;
    engine::LabelTTF* m_qualityLab = nullptr;
    engine::LabelTTF* m_levelLab = nullptr;
    engine::LabelTTF* m_attackLab = nullptr;
    engine::LabelTTF* m_lifeLab = nullptr;
    engine::LabelTTF* m_talentLab = nullptr;
};
