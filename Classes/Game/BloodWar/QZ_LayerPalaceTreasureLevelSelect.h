// The palace treasure's difficulty popup.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_palace_caution1". Opens at the highest difficulty; lower stops at the minimum
// ("90000264"), higher at the maximum ("90000265"), compared in int so 65535 cannot wrap. Confirm
// sends 20306 and stays; 20307 result 1 has the entrance beneath replace itself by the main
// screen (the popup goes with it), 2 shows "90000239", 3 "90000238".
class QZ_LayerPalaceTreasureLevelSelect : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPalaceTreasureLevelSelect* create();
    ~QZ_LayerPalaceTreasureLevelSelect() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onConfirmClicked(engine::Ref* sender, unsigned int event);
    void onCalcelClicked(engine::Ref* sender, unsigned int event);
    void onBigerClicked(engine::Ref* sender, unsigned int event);
    void onLowerClicked(engine::Ref* sender, unsigned int event);

    uint16_t getChosenLevel() const { return m_level; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLab; }

private:
    QZ_LayerPalaceTreasureLevelSelect() = default;
    bool init() override;
    void showLevel();

    uint16_t m_level = 0;
    engine::LabelTTF* m_levelLab = nullptr;
};
