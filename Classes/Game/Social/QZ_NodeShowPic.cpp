/*
 * Ties the layout's button to a handler that opens the gallery on the settings screen the base
 * class finds.
 */
#include "Game/Social/QZ_NodeShowPic.h"

#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Social/QZ_LayerShowPic.h"

engine::SEL_ControlHandler QZ_NodeShowPic::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onShowPicClick", QZ_NodeShowPic::onShowPicClick);
    return nullptr;
}

void QZ_NodeShowPic::onShowPicClick(engine::Ref*, unsigned int) {
    QZ_LayerShowPic* gallery = QZ_LayerShowPic::create();
    QZ_LayerSettingMain* settings = getSettingMain();
    // Both must exist: a click with no settings screen opens nothing.
    if (gallery && settings) settings->pushLayer(gallery, true);
}
