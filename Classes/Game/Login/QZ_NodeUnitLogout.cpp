/*
 * Turns the onUNRegistClick press into a platform logout; the unit itself does not take the mask
 * down again.
 */
#include "Game/Login/QZ_NodeUnitLogout.h"

#include "Common/QZ_SDKFactory.h"
#include "Game/UI/QZ_Message.h"

engine::SEL_ControlHandler QZ_NodeUnitLogout::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onUNRegistClick", QZ_NodeUnitLogout::onUNRegistClick);
    return nullptr;
}

void QZ_NodeUnitLogout::onUNRegistClick(engine::Ref*, unsigned int) {
    // The mask goes up first, so it is already showing when the platform starts its logout.
    QZ_Message::sharedQZ_Message()->showMessage(" ", 60.0f);
    QZ_SDKFactory::getInstance()->getSDKPlatform()->goLogout();
}
