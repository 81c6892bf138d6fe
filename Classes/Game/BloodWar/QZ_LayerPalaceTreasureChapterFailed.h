// The palace treasure's lost-fight popup (layout "gui_palace_caution3"): the difficulty, cleared
// and total chapters.
#pragma once

#include "Game/BloodWar/PalaceTreasureOutcomePopup.h"

namespace engine {
class LabelTTF;
}

// Adds two labels to the outcome popup base, both bound by name from the layout and released in
// the destructor.
class QZ_LayerPalaceTreasureChapterFailed : public PalaceTreasureOutcomePopup {
public:
    static QZ_LayerPalaceTreasureChapterFailed* create();
    ~QZ_LayerPalaceTreasureChapterFailed() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onResetWnd() override;
    engine::LabelTTF* getDifficultLabel() const { return m_difficultLab; }
    // Holds the "cleared/total" text, not a single level number. Like the difficulty label, it is
    // null until the layout binds it.
    engine::LabelTTF* getLevelLabel() const { return m_levelLab; }

private:
    QZ_LayerPalaceTreasureChapterFailed() = default;
    bool init() override;
    engine::LabelTTF* m_difficultLab = nullptr;
    engine::LabelTTF* m_levelLab = nullptr;
};
