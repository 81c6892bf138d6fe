/*
 * Ties the layout's onFAQClick selector to the platform's FAQ page; the unit holds no state and
 * leaves the opening to the platform.
 */
#include "Game/Login/QZ_NodeUnitFAQ.h"

#include "Common/QZ_SDKFactory.h"

engine::SEL_ControlHandler QZ_NodeUnitFAQ::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onFAQClick", QZ_NodeUnitFAQ::onFAQClick);
    return nullptr;
}

void QZ_NodeUnitFAQ::onFAQClick(engine::Ref*, unsigned int) { QZ_SDKFactory::getInstance()->getSDKPlatform()->openFAQ(); }
