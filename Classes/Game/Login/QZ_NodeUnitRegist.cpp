/*
 * Chooses between two ways to register a guest: the platform's own, or the game's registration
 * screen pushed through the settings screen.
 */
#include "Game/Login/QZ_NodeUnitRegist.h"

#include "Common/QZ_SDKFactory.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Login/QZ_SceneRegist.h"

engine::SEL_ControlHandler QZ_NodeUnitRegist::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onRegistClick", QZ_NodeUnitRegist::onRegistClick);
    return nullptr;
}

void QZ_NodeUnitRegist::onRegistClick(engine::Ref*, unsigned int) {
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    // A platform that handles guest accounts itself takes over fully, so the settings screen is
    // not needed on this path.
    if (platform->hasGuestAccount()) {
        platform->goRegist();
        return;
    }
    QZ_LayerSettingMain* main = getSettingMain();
    if (!main) return;
    // When the registration screen cannot be created, the settings screen stays as it is.
    if (QZ_SceneRegist* regist = QZ_SceneRegist::create(kRegistKind)) main->pushLayer(regist, true);
}
