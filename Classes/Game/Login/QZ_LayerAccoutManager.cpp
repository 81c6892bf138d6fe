#include "Game/Login/QZ_LayerAccoutManager.h"

#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/LoginText.h"
#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/EditBox.h"
#include "engine/HttpResponse.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

using LoginText::hasAsciiSpace;
using LoginText::isAsciiAlnum;
using LoginText::textOf;

namespace {

// A refusal of the typed texts: the box's title key (none) and text key; no text: accepted.
struct Refusal {
    const char* title = nullptr;
    const char* text = nullptr;
};

constexpr const char* kButton = "10000014";
constexpr const char* kPanelNames[3] = {"node_exist_login", "node_account_regist", "node_change_password"};

Refusal checkLogin(const std::string& account, const std::string& password) {
    if (account.empty()) return {nullptr, "10000013"};
    if (hasAsciiSpace(account)) return {nullptr, "10000015"};
    if (password.empty()) return {nullptr, "10000016"};
    return {};
}

Refusal checkRegister(const std::string& account, const std::string& password, const std::string& again) {
    if (account.empty()) return {nullptr, "10000016"};
    if (hasAsciiSpace(account)) return {nullptr, "10000018"};
    if (QZ_DirtyWordsCheck::getInstance()->checkDatabuf(account)) return {"10000019", "10000020"};
    if (password.empty()) return {nullptr, "10000016"};
    if (hasAsciiSpace(password)) return {nullptr, "10000021"};
    if (!isAsciiAlnum(password)) return {"10000019", "10000022"};
    if (again.empty()) return {nullptr, "10000023"};
    if (password != again) return {nullptr, "10000024"};
    return {};
}

Refusal checkChange(const std::string& account, const std::string& oldPassword, const std::string& newPassword,
                    const std::string& again) {
    if (account.empty()) return {nullptr, "10000013"};
    if (hasAsciiSpace(account)) return {nullptr, "10000018"};
    if (oldPassword.empty()) return {nullptr, "10000032"};
    if (hasAsciiSpace(oldPassword)) return {nullptr, "10000021"};
    if (newPassword.empty()) return {nullptr, "10000033"};
    if (!isAsciiAlnum(newPassword)) return {"10000019", "10000022"};
    if (again.empty()) return {nullptr, "10000023"};
    if (newPassword != again) return {nullptr, "10000024"};
    if (newPassword == oldPassword) return {nullptr, "10000031"};
    return {};
}

// Shows the refusal; true when there was one.
bool refused(const Refusal& r) {
    if (!r.text) return false;
    LoginText::showBox(r.title, r.text, kButton);
    return true;
}

QZ_AccountReply received(const char* what, engine::Ref* response) {
    QZ_AccountReply reply = QZ_AccountReply::fromResponse(dynamic_cast<engine::HttpResponse*>(response));
    engine::log("account manager: %s reply received: %s", what,
                reply.reached() ? reply.maskedBody().c_str() : "no answer");
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    return reply;
}

}  // namespace

QZ_LayerAccoutManager* QZ_LayerAccoutManager::create(int mode) {
    auto* manager = new QZ_LayerAccoutManager();
    return engine::autoreleasedIfInit(manager, manager->initWithMode(mode));
}

QZ_LayerAccoutManager::~QZ_LayerAccoutManager() {
    engine::safeRelease(m_pAnimationManager);
    for (engine::Node*& panel : m_pPanels) engine::safeRelease(panel);
    for (engine::EditBox** box : {&m_pExistAccount, &m_pExistPassword, &m_pNewAccount, &m_pNewPassword1,
                                  &m_pNewPassword2, &m_pMobilephoneNumber, &m_pChangeOfAccount,
                                  &m_pChangeOfPassword1, &m_pChangeOfPassword2, &m_pChangeOfPasswordAffirm}) {
        if (*box) (*box)->setDelegate(nullptr);
        engine::safeRelease(*box);
    }
}

bool QZ_LayerAccoutManager::initWithMode(int mode) {
    if (!QZ_LayerWindow::init()) return false;
    m_mode = mode;
    QZ_LayoutFile::readInto(this, LoginIds::kAccountLoginLayout, this, m_pAnimationManager);
    using LoginText::kAccountInputMode;
    using LoginText::kAccountMaxLength;
    LoginText::setUpEditBox(m_pExistAccount, kAccountInputMode, kAccountMaxLength, false, this);
    LoginText::setUpEditBox(m_pExistPassword, -1, 0, true, this);
    LoginText::setUpEditBox(m_pNewAccount, kAccountInputMode, 0, false, this);
    LoginText::setUpEditBox(m_pNewPassword1, -1, 0, true, this);
    LoginText::setUpEditBox(m_pNewPassword2, -1, 0, true, this);
    LoginText::setUpEditBox(m_pMobilephoneNumber, -1, 0, false, this);
    LoginText::setUpEditBox(m_pChangeOfAccount, kAccountInputMode, kAccountMaxLength, false, this);
    LoginText::setUpEditBox(m_pChangeOfPassword1, -1, 0, true, this);
    LoginText::setUpEditBox(m_pChangeOfPassword2, -1, 0, true, this);
    LoginText::setUpEditBox(m_pChangeOfPasswordAffirm, -1, 0, true, this);
    Reset();
    return true;
}

bool QZ_LayerAccoutManager::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER(kPanelNames[0], engine::Node*, m_pPanels[0]);
    QZ_BIND_MEMBER(kPanelNames[1], engine::Node*, m_pPanels[1]);
    QZ_BIND_MEMBER(kPanelNames[2], engine::Node*, m_pPanels[2]);
    QZ_BIND_MEMBER("ExistAccount", engine::EditBox*, m_pExistAccount);
    QZ_BIND_MEMBER("ExistPassword", engine::EditBox*, m_pExistPassword);
    QZ_BIND_MEMBER("NewAccount", engine::EditBox*, m_pNewAccount);
    QZ_BIND_MEMBER("NewPassword1", engine::EditBox*, m_pNewPassword1);
    QZ_BIND_MEMBER("NewPassword2", engine::EditBox*, m_pNewPassword2);
    QZ_BIND_MEMBER("MobilephoneNumber", engine::EditBox*, m_pMobilephoneNumber);
    QZ_BIND_MEMBER("ChangeOfAccount", engine::EditBox*, m_pChangeOfAccount);
    QZ_BIND_MEMBER("ChangeOfPassword1", engine::EditBox*, m_pChangeOfPassword1);
    QZ_BIND_MEMBER("ChangeOfPassword2", engine::EditBox*, m_pChangeOfPassword2);
    QZ_BIND_MEMBER("ChangeOfPasswordAffirm", engine::EditBox*, m_pChangeOfPasswordAffirm);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAccoutManager::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onExistAccountLogin", QZ_LayerAccoutManager::onExistAccountLogin);
    QZ_BIND_MENU("onNewAccountRegist", QZ_LayerAccoutManager::onNewAccountRegist);
    QZ_BIND_MENU("onChangePassword", QZ_LayerAccoutManager::onChangePassword);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAccoutManager::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onFilledAccountClick", QZ_LayerAccoutManager::onFilledAccountClick);
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerAccoutManager::onCommitClicked);
    QZ_BIND_CONTROL("onChangeAffirmClicked", QZ_LayerAccoutManager::onChangeAffirmClicked);
    QZ_BIND_CONTROL("onReturnBack", QZ_LayerAccoutManager::onReturnBack);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerAccoutManager::onBackClicked);
    return nullptr;
}

engine::EditBox* QZ_LayerAccoutManager::getEditBox(const std::string& name) const {
    const std::pair<const char*, engine::EditBox*> boxes[] = {
        {"ExistAccount", m_pExistAccount},         {"ExistPassword", m_pExistPassword},
        {"NewAccount", m_pNewAccount},             {"NewPassword1", m_pNewPassword1},
        {"NewPassword2", m_pNewPassword2},         {"MobilephoneNumber", m_pMobilephoneNumber},
        {"ChangeOfAccount", m_pChangeOfAccount},   {"ChangeOfPassword1", m_pChangeOfPassword1},
        {"ChangeOfPassword2", m_pChangeOfPassword2}, {"ChangeOfPasswordAffirm", m_pChangeOfPasswordAffirm}};
    for (const auto& b : boxes)
        if (name == b.first) return b.second;
    return nullptr;
}

void QZ_LayerAccoutManager::editBoxEditingDidEnd(engine::EditBox* box) { LoginText::cleanEditBox(box); }

void QZ_LayerAccoutManager::editBoxTextChanged(engine::EditBox*, const std::string&) { m_fileFilled = false; }

QZ_LayerFirstLogin* QZ_LayerAccoutManager::firstLogin() const {
    return dynamic_cast<QZ_LayerFirstLogin*>(getLogicParent());
}

// --------------------------------------------------------------- panels

void QZ_LayerAccoutManager::Reset() {
    for (engine::Node* panel : m_pPanels)
        if (panel) panel->setVisible(false);
    if (m_mode >= 0 && m_mode < 3 && m_pPanels[m_mode]) m_pPanels[m_mode]->setVisible(true);
    if (m_mode == 0) getLocalAccountInfo();
}

void QZ_LayerAccoutManager::switchMode(int mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    Reset();
}

void QZ_LayerAccoutManager::onExistAccountLogin(engine::Ref*) { switchMode(0); }
void QZ_LayerAccoutManager::onNewAccountRegist(engine::Ref*) { switchMode(1); }
void QZ_LayerAccoutManager::onChangePassword(engine::Ref*) { switchMode(2); }

int QZ_LayerAccoutManager::getLocalAccountInfo() {
    QZ_LocalAccount local;
    if (QZ_LocalAccount::read(local) != 0) {
        m_isGuest = false;
        return -1;
    }
    LoginText::setTextOf(m_pExistAccount, local.account);
    LoginText::setTextOf(m_pExistPassword, local.password);
    m_storedAccount = local.account;
    m_storedPassword = local.password;
    m_isGuest = local.isGuest;
    m_fileFilled = true;
    return 0;
}

void QZ_LayerAccoutManager::createAccInfo() {
    QZ_LocalAccount::write(textOf(m_pExistAccount), m_isGuest ? m_storedPassword : textOf(m_pExistPassword),
                           m_isGuest);
}

// --------------------------------------------------------------- log in

void QZ_LayerAccoutManager::onFilledAccountClick(engine::Ref*, unsigned int) {
    if (refused(checkLogin(textOf(m_pExistAccount), textOf(m_pExistPassword)))) return;
    std::string wait = QZ_TextMgr::getText("10000017");
    QZ_Message::sharedQZ_Message()->showMessage(wait.c_str(), 10.0f);
    http_cs_account_verify();
}

// A guest read from the file signs with its stored password; once the name was changed it is a
// named account whose typed password is digested.
void QZ_LayerAccoutManager::http_cs_account_verify() {
    std::string account = textOf(m_pExistAccount);
    if (account != m_storedAccount) m_isGuest = false;
    std::string secret = m_isGuest ? m_storedPassword : QZ_AccountRequest::passwordDigest(textOf(m_pExistPassword));
    QZ_AccountRequest request = QZ_AccountRequest::accountCheck(account, secret, QZ_AccountRequest::currentTime(), false);
    if (!request.send(this, httpresponse_selector(QZ_LayerAccoutManager::onHttpMsgRecv))) onHttpMsgRecv(nullptr, nullptr);
}

void QZ_LayerAccoutManager::onHttpMsgRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = received("account check", response);
    if (!reply.hasResult()) {
        LoginText::showToast("10000025");
        engine::log("couldn't connect to the account server.");
        return;
    }
    switch (reply.result()) {
        case 0: break;
        case 1: LoginText::showToast("10000034"); return;
        case 2: LoginText::showToast("10000035"); return;
        case 3: LoginText::showToast("10000027"); return;
        default: LoginText::showToast("10000025"); return;
    }
    if (m_closing) return;
    QZ_ServerList* store = QZ_ServerList::getInstance();
    std::string account = textOf(m_pExistAccount);
    store->keepLogin(reply, account);
    store->setPassword(textOf(m_pExistPassword));
    store->setIsGuest(m_isGuest);
    if (!m_fileFilled) createAccInfo();
    WeiboManager::getInstance()->lastUserCheck(account);
    if (QZ_LayerFirstLogin* screen = firstLogin()) {
        screen->getLocalAccountInfo();
        screen->onLoginSuccess();
    }
    m_closing = true;
    popLayer(false);
}

// --------------------------------------------------------------- register

void QZ_LayerAccoutManager::onCommitClicked(engine::Ref*, unsigned int) {
    std::string account = textOf(m_pNewAccount);
    std::string password = textOf(m_pNewPassword1);
    if (refused(checkRegister(account, password, textOf(m_pNewPassword2)))) return;
    QZ_Message::sharedQZ_Message()->showMessage("", 30.0f);
    QZ_AccountRequest request = QZ_AccountRequest::accountCreation(account, password, textOf(m_pMobilephoneNumber),
                                                                   QZ_AccountRequest::deviceId());
    if (!request.send(this, httpresponse_selector(QZ_LayerAccoutManager::onHttpRegRecv))) onHttpRegRecv(nullptr, nullptr);
}

void QZ_LayerAccoutManager::onHttpRegRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = received("account creation", response);
    if (!reply.hasResult()) {
        LoginText::showBox("10000019", "10000025", kButton);
        return;
    }
    static const char* const kFailures[] = {"10000026", "10000027", "10000028", "10000029"};
    int result = reply.result();
    if (result != 0) {
        LoginText::showToast(result >= 1 && result <= 4 ? kFailures[result - 1] : "10000030");
        return;
    }
    loginWith(textOf(m_pNewAccount), textOf(m_pNewPassword1));
}

// --------------------------------------------------------------- change password

void QZ_LayerAccoutManager::onChangeAffirmClicked(engine::Ref*, unsigned int) {
    std::string account = textOf(m_pChangeOfAccount);
    std::string oldPassword = textOf(m_pChangeOfPassword1);
    std::string newPassword = textOf(m_pChangeOfPassword2);
    if (refused(checkChange(account, oldPassword, newPassword, textOf(m_pChangeOfPasswordAffirm)))) return;
    QZ_Message::sharedQZ_Message()->showMessage("", 30.0f);
    QZ_AccountRequest request =
        QZ_AccountRequest::passwordChange(account, oldPassword, newPassword, QZ_AccountRequest::currentTime());
    if (!request.send(this, httpresponse_selector(QZ_LayerAccoutManager::onHttpConfirmRecv)))
        onHttpConfirmRecv(nullptr, nullptr);
}

// The password change succeeds with result 3; 0 is a failure like any other code.
void QZ_LayerAccoutManager::onHttpConfirmRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = received("password change", response);
    if (!reply.hasResult()) {
        LoginText::showToast("10000025");
        engine::log("couldn't connect to the account server.");
        return;
    }
    switch (reply.result()) {
        case 3: loginWith(textOf(m_pChangeOfAccount), textOf(m_pChangeOfPassword2)); return;
        case 1: LoginText::showToast("10000034"); return;
        case 2: LoginText::showToast("10000035"); return;
        default: LoginText::showToast("10000025"); return;
    }
}

void QZ_LayerAccoutManager::loginWith(const std::string& account, const std::string& password) {
    if (m_closing) return;
    QZ_ServerList::getInstance()->setIsGuest(false);
    LoginText::setTextOf(m_pExistAccount, account);
    LoginText::setTextOf(m_pExistPassword, password);
    m_isGuest = false;
    createAccInfo();
    if (QZ_LayerFirstLogin* screen = firstLogin()) screen->onAppAccountLogin(account, password, false);
    m_closing = true;
    popLayer(false);
}

// --------------------------------------------------------------- closing

void QZ_LayerAccoutManager::onReturnBack(engine::Ref*, unsigned int) {
    if (m_closing) return;
    m_closing = true;
    popLayer(false);
}

void QZ_LayerAccoutManager::onBackClicked(engine::Ref*, unsigned int) {
    if (m_closing) return;
    if (QZ_LayerFirstLogin* screen = firstLogin()) screen->cs_http_getServerList();
    m_closing = true;
    popLayer(false);
}
