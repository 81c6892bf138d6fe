/*
 * Takes a phone number from the edit box to the server and its answer back to the role data. The
 * press opens the prompt, setString checks the text, and a valid number is sent under a wait mask.
 * m_pending links request and reply: it is set just before sending and cleared by the first 10134
 * that follows.
 */
#include "Game/Login/QZ_NodeUnitPhoneNumber.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/PhoneNumberLogic.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
}  // namespace

QZ_NodeUnitPhoneNumber::QZ_NodeUnitPhoneNumber() : QZ_NodeSettingUnit("ccbfiles/obj_setting_unit11.ccbi") {
    // Pairs with unregisterAll in the destructor, which keeps replies from reaching a destroyed
    // unit.
    QZ_Replies::registerAll(this, {LoginMsg::kPhoneBindReply}, callfuncND_selector(QZ_NodeUnitPhoneNumber::onServerMsgRecv));
}

QZ_NodeUnitPhoneNumber::~QZ_NodeUnitPhoneNumber() { QZ_Replies::unregisterAll(this); }

engine::SEL_ControlHandler QZ_NodeUnitPhoneNumber::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onShowPicClick", QZ_NodeUnitPhoneNumber::onShowPicClick);
    return nullptr;
}

void QZ_NodeUnitPhoneNumber::onShowPicClick(engine::Ref*, unsigned int) {
    // The unit is the prompt's delegate, so the typed number comes back through setString.
    message()->showEditBox(text("50000146"), text("30000574"), text("30000369"), this);
}

// An empty text is told; a number of the wrong form has shown its own toast.
void QZ_NodeUnitPhoneNumber::setString(const char* number) {
    // Codes other than kEmpty and kValid end here without a request.
    int code = PhoneNumberLogic::check(number, true);
    if (code == PhoneNumberLogic::kEmpty) message()->showMessage(text("10000693"));
    else if (code == PhoneNumberLogic::kValid) cs_role_phone_number(number);
}

// 10133: string phone number.
void QZ_NodeUnitPhoneNumber::cs_role_phone_number(const char* number) {
    message()->showMessage(" ", 60.0f);
    // Set before the request goes out, since sc_role_phone_number ignores a reply while this is
    // false.
    m_pending = true;
    // A null number is sent as an empty string.
    sendStringRequest(LoginMsg::kPhoneBind, number ? number : "");
}

void QZ_NodeUnitPhoneNumber::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    // Other message numbers are dropped unread.
    if (number == LoginMsg::kPhoneBindReply) sc_role_phone_number(b);
}

// 10134: u8 result; when 0, string the bound number. The screen rebuilds whatever the result.
void QZ_NodeUnitPhoneNumber::sc_role_phone_number(SerBuffer* b) {
    ReplyReader r(b);
    // A 10134 that this unit did not ask for leaves the message boxes, the role data and the
    // screen alone.
    if (!m_pending) return;
    m_pending = false;
    // The mask is cleared before the success text, which would otherwise be removed with it.
    message()->removeALLMessage();
    uint8_t result = 0;
    if (r.read(result) && result == 0) {
        std::string bound;
        // An empty or unreadable number does not overwrite the one the role data holds.
        if (r.str(bound) && !bound.empty()) QZ_RoleData::getInstance()->setPhoneNumber(bound.c_str());
        message()->showMessage(text("50000147"));
    }
    // Kept as the last step: the rebuild may drop this unit, so no member is touched after it.
    if (QZ_LayerSettingMain* main = getSettingMain()) main->dirty();
}
