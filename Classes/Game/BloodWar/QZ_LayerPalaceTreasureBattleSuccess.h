// The palace treasure's difficulty-cleared popup (layout "gui_palace_caution4"): the
// difficulty.
#pragma once

#include "Game/BloodWar/PalaceTreasureOutcomePopup.h"

namespace engine {
class LabelTTF;
}

// Adds a single label to the outcome popup base. The label is bound by name from the layout and
// released in the destructor.
class QZ_LayerPalaceTreasureBattleSuccess : public PalaceTreasureOutcomePopup {
public:
    static QZ_LayerPalaceTreasureBattleSuccess* create();
    ~QZ_LayerPalaceTreasureBattleSuccess() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onResetWnd() override;
    // Null until the layout has bound the label; the popup keeps its own reference, so callers
    // must not release it.
    engine::LabelTTF* getDifficultLabel() const { return m_difficultLab; }

private:
    QZ_LayerPalaceTreasureBattleSuccess() = default;
    bool init() override;
    engine::LabelTTF* m_difficultLab = nullptr;
};
