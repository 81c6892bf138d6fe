// What the palace treasure's outcome popups share: their layout, the confirm that closes with
// refresh.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// The subclass reads its layout, then laidOut() takes touches and lays out (the subclass fills its
// labels). "onConfirmClicked" closes it with refresh, so the chapter screen beneath lays itself out
// again.
class PalaceTreasureOutcomePopup : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onConfirmClicked(engine::Ref* sender, unsigned int event);

protected:
    PalaceTreasureOutcomePopup() = default;
    bool laidOut();
};
