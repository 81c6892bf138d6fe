/*
 * Ties the reward button of this settings unit to a handler that opens the help layer on the
 * settings screen.
 */
#include "Game/Social/QZ_NodeUnitInvite.h"

#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Social/QZ_LayerInviteHelp.h"

engine::SEL_ControlHandler QZ_NodeUnitInvite::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onRewardDetailClick", QZ_NodeUnitInvite::onRewardDetailClick);
    return nullptr;
}

void QZ_NodeUnitInvite::onRewardDetailClick(engine::Ref*, unsigned int) {
    QZ_LayerSettingMain* settings = getSettingMain();
    // Tested before the layer is created, so nothing is built when there is no screen to push it
    // on.
    if (!settings) return;
    if (QZ_LayerInviteHelp* help = QZ_LayerInviteHelp::create()) settings->pushLayer(help, true);
}
