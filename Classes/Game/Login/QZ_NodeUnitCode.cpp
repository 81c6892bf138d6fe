/*
 * Prompts for a gift code and passes the answer on. The button press only opens the edit box; the
 * text arrives later through setString.
 */
#include "Game/Login/QZ_NodeUnitCode.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/UI/QZ_Message.h"

engine::SEL_ControlHandler QZ_NodeUnitCode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCodeRewardClick", QZ_NodeUnitCode::onCodeRewardClick);
    return nullptr;
}

void QZ_NodeUnitCode::onCodeRewardClick(engine::Ref*, unsigned int) {
    // Passing this makes the unit the delegate that receives the typed text.
    QZ_Message::sharedQZ_Message()->showEditBox(QZ_TextMgr::getText("30000573").c_str(),
                                                QZ_TextMgr::getText("30000574").c_str(),
                                                QZ_TextMgr::getText("30000369").c_str(), this);
}

void QZ_NodeUnitCode::setString(const char* text) {
    // A null text becomes an empty string, and an empty code is still passed on. Without a
    // settings screen nothing is requested.
    if (QZ_LayerSettingMain* main = getSettingMain()) main->cs_gift_request(text ? text : "");
}
