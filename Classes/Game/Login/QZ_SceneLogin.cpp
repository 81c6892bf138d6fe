/*
 * Runs the account login form: it offers the locally kept account, has the typed one checked over
 * HTTP and, when accepted, gives way to the server list. Reading the layout in init() binds the
 * two edit boxes, which are then filled from the local file. onLoginClicked() sends the check and
 * onHttpMsgRecv() takes the answer, or a null one when sending failed. The stored account, the
 * guest flag and m_fileRead link these steps: they decide which secret is sent and whether the
 * file is written again.
 */
#include "Game/Login/QZ_SceneLogin.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/LoginText.h"
#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_SceneServerList.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/EditBox.h"
#include "engine/HttpResponse.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

using LoginText::textOf;

QZ_SceneLogin::~QZ_SceneLogin() {
    for (engine::EditBox** box : {&m_pAccount, &m_pPassword}) {
        // Something else may still hold the box after this layer is gone, so it has to forget its
        // delegate before the reference is given up. Otherwise a later edit event would call into
        // a deleted object.
        if (*box) (*box)->setDelegate(nullptr);
        engine::safeRelease(*box);
    }
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_SceneLogin::init() {
    if (!QZ_LayerWindow::init()) return false;
    // This has to come before any use of the boxes, since m_pAccount and m_pPassword are bound
    // while the layout is read.
    QZ_LayoutFile::readInto(this, LoginIds::kAccountLoginLayout, this, m_pAnimationManager);
    LoginText::setUpEditBox(m_pAccount, LoginText::kAccountInputMode, LoginText::kAccountMaxLength, false, this);
    LoginText::setUpEditBox(m_pPassword, engine::kEditBoxInputModeSingleLine, 0, true, this);
    QZ_LocalAccount local;
    // A result of 0 means that the account was read. With any other result the boxes are left
    // unfilled and m_fileRead is not set, so a successful login writes the file.
    if (QZ_LocalAccount::read(local) == 0) {
        LoginText::setTextOf(m_pAccount, local.account);
        LoginText::setTextOf(m_pPassword, local.password);
        m_storedAccount = local.account;
        m_storedPassword = local.password;
        m_isGuest = local.isGuest;
        // Set after the boxes are filled, so that a text-changed call caused by the filling could
        // not clear it.
        m_fileRead = true;
    }
    return true;
}

bool QZ_SceneLogin::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("Account", engine::EditBox*, m_pAccount);
    QZ_BIND_MEMBER("Password", engine::EditBox*, m_pPassword);
    return false;
}

engine::SEL_MenuHandler QZ_SceneLogin::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneLogin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_CONTROL("onLoginClicked", QZ_SceneLogin::onLoginClicked);
    QZ_BIND_CONTROL("onRegistClicked", QZ_SceneLogin::onRegistClicked);
    return nullptr;
}

engine::EditBox* QZ_SceneLogin::getEditBox(const std::string& name) const {
    if (name == "Account") return m_pAccount;
    if (name == "Password") return m_pPassword;
    return nullptr;
}

void QZ_SceneLogin::editBoxEditingDidEnd(engine::EditBox* box) { LoginText::cleanEditBox(box); }

// One edit in either box is enough, even if the old text is typed back: the next successful login
// then writes the file.
void QZ_SceneLogin::editBoxTextChanged(engine::EditBox*, const std::string&) { m_fileRead = false; }

void QZ_SceneLogin::onLoginClicked(engine::Ref*, unsigned int) {
    std::string account = textOf(m_pAccount);
    std::string password = textOf(m_pPassword);
    if (account.empty()) {
        LoginText::showBox(nullptr, "30000434", "30000425");
        return;
    }
    if (password.empty()) {
        LoginText::showBox(nullptr, "30000435", "30000425");
        return;
    }
    std::string wait = QZ_TextMgr::getText("30000448");
    QZ_Message::sharedQZ_Message()->showMessage(wait.c_str(), 10.0f);
    // The guest flag belongs to the stored account only. If the file holds guest "g1" and the
    // player logs in as "bob", the flag is cleared and the digest of the typed password is sent;
    // for "g1" the stored secret goes out as it is, without a digest.
    if (account != m_storedAccount) m_isGuest = false;
    std::string secret = m_isGuest ? m_storedPassword : QZ_AccountRequest::passwordDigest(password);
    QZ_AccountRequest request = QZ_AccountRequest::accountCheck(account, secret, QZ_AccountRequest::currentTime(), false);
    // When the request can't be sent, the answer handler is run by hand with a null response, so
    // the wait message is taken down on that path too.
    if (!request.send(this, httpresponse_selector(QZ_SceneLogin::onHttpMsgRecv))) onHttpMsgRecv(nullptr, nullptr);
}

void QZ_SceneLogin::onHttpMsgRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = QZ_AccountReply::fromResponse(dynamic_cast<engine::HttpResponse*>(response));
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (!reply.hasResult()) {
        LoginText::showToast("30000449");
        return;
    }
    switch (reply.result()) {
        case 0: break;
        case 1: LoginText::showToast("30000450"); return;
        case 2: LoginText::showToast("30000451"); return;
        case 3: LoginText::showToast("30000452"); return;
        default: LoginText::showToast("30000453"); return;
    }
    // A second accepted answer, for instance after two clicks on the login button, must not store
    // the login or replace the layer again.
    if (m_done) return;
    std::string account = textOf(m_pAccount);
    std::string password = textOf(m_pPassword);
    QZ_ServerList* store = QZ_ServerList::getInstance();
    // The store outlives this layer and the teardown of the managers.
    // QZ_SceneLoading::sendAccountLogin() later takes the account id, name and ticket from it.
    store->keepLogin(reply, account);
    store->setPassword(password);
    store->setIsGuest(m_isGuest);
    engine::log("http登陆成功");
    // Skipped when the boxes still hold what the file gave. A guest's stored secret is written
    // back unchanged.
    if (!m_fileRead) QZ_LocalAccount::write(account, m_isGuest ? m_storedPassword : password, m_isGuest);
    WeiboManager::getInstance()->lastUserCheck(account);
    m_done = true;
    if (QZ_SceneServerList* list = QZ_SceneServerList::create()) replaceLayer(list, false);
}

// The registration screen takes this layer's place; its login mode brings a new one back.
void QZ_SceneLogin::onRegistClicked(engine::Ref*, unsigned int) {
    // The parent is fetched while this layer is still attached. If it or the new screen is
    // missing, the login form stays in place.
    engine::Node* parent = getParent();
    QZ_SceneRegist* regist = QZ_SceneRegist::create();
    if (!parent || !regist) return;
    parent->addChild(regist);
    // This comes last because the parent's reference may be the one keeping this layer alive; no
    // member may be used after it.
    removeFromParentAndCleanup(true);
}
