/*
 * Takes a legal name and an identity number from two edit boxes, sends them as 10135 and acts on
 * the 10136 that answers. The layout read in init() binds the boxes, and only then can they be set
 * up and given the popup as delegate. A press runs the local checks, cs_role_auth() raises the
 * wait message, and sc_role_auth() clears it before showing the outcome.
 */
#include "Game/Login/QZ_LayerIdentify.h"

#include <cstring>

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerIdentifySuccess.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox5.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void toast(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// A box that the layout did not bind is null and is skipped.
void prepare(engine::EditBox* box, int inputMode) {
    if (!box) return;
    box->setInputMode(inputMode);
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setMaxLength(QZ_LayerIdentify::kMaxLength);
}
}  // namespace

QZ_LayerIdentify::QZ_LayerIdentify() {
    QZ_Replies::registerAll(this, {LoginMsg::kRoleAuthReply}, callfuncND_selector(QZ_LayerIdentify::onServerMsgRecv));
}

QZ_LayerIdentify::~QZ_LayerIdentify() {
    // Replies are unregistered first, so no 10136 can reach a popup that is being destroyed.
    QZ_Replies::unregisterAll(this);
    // The delegate is detached before the release, because a box may be freed by it or may outlive
    // the popup. A box that has since been given another delegate keeps it.
    for (engine::EditBox* box : {m_nameBox, m_numBox})
        if (box && box->getDelegate() == this) box->setDelegate(nullptr);
    engine::safeRelease(m_nameBox);
    engine::safeRelease(m_numBox);
}

bool QZ_LayerIdentify::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    prepare(m_nameBox, engine::kEditBoxInputModeSingleLine);
    prepare(m_numBox, kNumberInputMode);
    for (engine::EditBox* box : {m_nameBox, m_numBox})
        if (box) box->setDelegate(this);
    return true;
}

bool QZ_LayerIdentify::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_nameBox", engine::EditBox*, m_nameBox);
    QZ_BIND_MEMBER("m_numBox", engine::EditBox*, m_numBox);
    return false;
}

engine::SEL_MenuHandler QZ_LayerIdentify::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerIdentify::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onIdentifyClick", QZ_LayerIdentify::onIdentifyClick);
    return nullptr;
}

void QZ_LayerIdentify::editBoxEditingDidEnd(engine::EditBox* editBox) {
    // The cleaned text goes back into the box, so a later press reads it without those spaces. The
    // checks in onIdentifyClick() look for the ordinary space only.
    if (editBox) editBox->setText(QZ_MessageBox5::withoutSixPerEmSpaces(editBox->getText()));
}

// The checks in their order; the form of the identity number is the server's to judge.
void QZ_LayerIdentify::onIdentifyClick(engine::Ref*, unsigned int) {
    const char* name = m_nameBox ? m_nameBox->getText() : "";
    const char* number = m_numBox ? m_numBox->getText() : "";
    // The first failed check ends the press, so one toast shows and nothing is sent. An unbound
    // box reads as empty text and stops here or at the number check.
    if (!*name) return toast("90000233");
    if (std::strchr(name, ' ')) return toast("90000235");
    if (!*number) return toast("90000236");
    if (std::strchr(number, ' ')) return toast("90000237");
    cs_role_auth(name, number);
}

// 10135: string legal name, string identity number. Only the message number is logged.
void QZ_LayerIdentify::cs_role_auth(const char* name, const char* number) {
    message()->showMessage("", 20.0f);
    engine::log("Send proto:%d", LoginMsg::kRoleAuth);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(LoginMsg::kRoleAuth);
    r->getBuffer()->Write(std::string(name ? name : ""));
    r->getBuffer()->Write(std::string(number ? number : ""));
    client->sendRequest(r);
}

void QZ_LayerIdentify::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == LoginMsg::kRoleAuthReply) sc_role_auth(b);
}

// 10136: u8 result (1 identified; 2, 3, 4 refusals with their toasts; others nothing).
void QZ_LayerIdentify::sc_role_auth(SerBuffer* b) {
    ReplyReader r(b);
    // The wait message goes first; clearing later would also remove the toast shown below.
    message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        // The notice is looked up before popLayer(), while the popup still has its ancestors. The
        // confirmation is pushed onto the notice, not onto this popup, so it does not close along
        // with it.
        if (auto* notice = engine::findAncestor<QZ_LoginNotice>(this)) {
            if (QZ_LayerIdentifySuccess* success = QZ_LayerIdentifySuccess::create()) notice->pushLayer(success, false);
        }
        popLayer(false);
        return;
    }
    static const char* const kToasts[] = {"90000230", "90000231", "90000232"};
    // Result 2 is the first entry, so 3 takes index 1, "90000231". After a refusal the popup stays
    // open and the player can correct the input.
    if (result >= 2 && result <= 4) toast(kToasts[result - 2]);
}
