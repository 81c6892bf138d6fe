// The palace treasure's entrance: the palace line-up and the way into an attempt.
#pragma once

#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "gui_palace_begin". The generals fill the holders in order without gaps; enter pushes the
// difficulty popup, close goes back to the main layer.
class QZ_LayerPalaceTreasureEntrance : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerPalaceTreasureEntrance* create();
    ~QZ_LayerPalaceTreasureEntrance() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onCloseClick(engine::Ref* sender);
    void onEnterClick(engine::Ref* sender, unsigned int event);

    engine::Node* getHolder(int i) const { return i >= 0 && i < PalaceTreasureIds::kHolders ? m_gerNode[i] : nullptr; }

private:
    QZ_LayerPalaceTreasureEntrance() = default;
    bool init() override;

    engine::Node* m_gerNode[PalaceTreasureIds::kHolders] = {};
};
