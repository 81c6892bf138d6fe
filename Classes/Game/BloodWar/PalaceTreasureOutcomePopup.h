// What the palace treasure's outcome popups share: their layout, the confirm that closes with
// refresh.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Reads its layout, lays out (the subclass fills its labels) and closes itself with refresh on
// "onConfirmClicked", so the chapter screen beneath lays itself out again.
class PalaceTreasureOutcomePopup : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void onConfirmClicked(engine::Ref* sender, unsigned int event);

protected:
    explicit PalaceTreasureOutcomePopup(const char* layout) : m_layout(layout) {}
    bool init() override;

private:
    const char* m_layout;
};
