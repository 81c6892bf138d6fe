// The palace treasure's chapter-cleared popup (layout "gui_palace_caution2"): the chapter, the
// chapters left, the buff got; nothing without the chapter's template.
#pragma once

#include "Game/BloodWar/PalaceTreasureOutcomePopup.h"

namespace engine {
class LabelTTF;
}

class QZ_LayerPalaceTreasureChapterSuccess : public PalaceTreasureOutcomePopup {
public:
    static QZ_LayerPalaceTreasureChapterSuccess* create();
    ~QZ_LayerPalaceTreasureChapterSuccess() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onResetWnd() override;
    engine::LabelTTF* getNameLabel() const { return m_nameLab; }
    engine::LabelTTF* getLeftLabel() const { return m_leftLevelLab; }
    engine::LabelTTF* getBuffLabel() const { return m_buffLab; }

private:
    QZ_LayerPalaceTreasureChapterSuccess() = default;
    bool init() override;
    engine::LabelTTF* m_nameLab = nullptr;
    engine::LabelTTF* m_leftLevelLab = nullptr;
    engine::LabelTTF* m_buffLab = nullptr;
};
