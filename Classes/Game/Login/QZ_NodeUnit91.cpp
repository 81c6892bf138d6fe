/*
 * Hands the two buttons of this settings unit to the SDK platform's FAQ and forum. The platform is
 * fetched again on each press, so the unit keeps no pointer to it.
 */
#include "Game/Login/QZ_NodeUnit91.h"

#include "Common/QZ_SDKFactory.h"

// The layout name is read from the platform while the base is being built, so the SDK factory must
// already have its platform when this unit is created.
QZ_NodeUnit91::QZ_NodeUnit91() : QZ_NodeSettingUnit(QZ_SDKFactory::getInstance()->getSDKPlatform()->getNodeSetting()) {}

engine::SEL_ControlHandler QZ_NodeUnit91::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_CONTROL("on91AppClick", QZ_NodeUnit91::on91AppClick);
    QZ_BIND_CONTROL("onBBSClick", QZ_NodeUnit91::onBBSClick);
    return nullptr;
}

void QZ_NodeUnit91::on91AppClick(engine::Ref*, unsigned int) { QZ_SDKFactory::getInstance()->getSDKPlatform()->openFAQ(); }

void QZ_NodeUnit91::onBBSClick(engine::Ref*, unsigned int) { QZ_SDKFactory::getInstance()->getSDKPlatform()->openBBS(); }
