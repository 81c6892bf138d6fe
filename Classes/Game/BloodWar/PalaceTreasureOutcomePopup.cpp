/*
 * Completes a subclass's popup once its layout is read: laidOut() enables touches and redraws, so
 * the labels must be bound before it runs. The confirm is the one selector resolved; the menu
 * resolver gives null.
 */
#include "Game/BloodWar/PalaceTreasureOutcomePopup.h"

bool PalaceTreasureOutcomePopup::laidOut() {
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

engine::SEL_MenuHandler PalaceTreasureOutcomePopup::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler PalaceTreasureOutcomePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", PalaceTreasureOutcomePopup::onConfirmClicked);
    return nullptr;
}

void PalaceTreasureOutcomePopup::onConfirmClicked(engine::Ref*, unsigned int) { popLayer(true); }
