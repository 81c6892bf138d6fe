/*
 * Takes a new account's name, password and phone number, has the account server register them and
 * stores the result as the local login. The node tag steers the whole path: init picks the layout
 * by it, onCommitClicked picks guest binding or plain creation, and onBackClicked picks how the
 * screen is left, so the tag must not change while the screen lives. A commit passes checkCommit
 * first and then goes out as a request whose answer arrives in onHttpMsgRecv; a failed send ends
 * in the same handler with null arguments.
 */
#include "Game/Login/QZ_SceneRegist.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/LoginText.h"
#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneLogin.h"
#include "Game/Login/QZ_SceneRegistLoader.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/EditBox.h"
#include "engine/HttpResponse.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/NodeLoaderLibrary.h"

using LoginText::textOf;

namespace {

constexpr const char* kLoaderName = "QZ_SceneRegist";
constexpr const char* kButton = "30000425";

// A layout that names this class inside itself would make a screen per read; one read at a time.
int g_reading = 0;

// The checks of the commit, in order: the box (title, text; the button "30000425") or the toast
// of the first refusal. No text: accepted.
struct Refusal {
    const char* title = nullptr;
    const char* text = nullptr;
    bool toast = false;
};

// The first failing check decides, so the password is not looked at until the name has passed, nor
// the repeat until the password has. With password "abc1" and an empty repeat the text is
// "30000435"; with the repeat "abc2" it is "30000437", both with a null title. Reaching the end
// returns a null text, which onCommitClicked takes as accepted.
Refusal checkCommit(const std::string& account, const std::string& password, const std::string& again) {
    if (QZ_DirtyWordsCheck::getInstance()->checkDatabuf(account)) return {"30000423", "30000424"};
    if (LoginText::hasAsciiSpace(account)) return {"30000423", "30000424"};
    if (!PlatformHelper::safeContentChect(account)) return {nullptr, "50000131", true};
    if (password.empty()) return {nullptr, "30000435"};
    if (!LoginText::isAsciiAlnum(password)) return {"30000423", "30000436"};
    if (again.empty()) return {nullptr, "30000435"};
    if (password != again) return {nullptr, "30000437"};
    return {};
}

}  // namespace

QZ_SceneRegist* QZ_SceneRegist::create(int mode) {
    auto* screen = new QZ_SceneRegist();
    // init chooses the layout through isBindMode, so the tag has to be in place before it runs.
    screen->setTag(mode);
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_SceneRegist::~QZ_SceneRegist() {
    unscheduleAllSelectors();
    engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader(kLoaderName);
    // A box may be held elsewhere and outlive this screen, so it loses its delegate before the
    // reference is given back; otherwise it would keep a pointer to a destroyed screen.
    for (engine::EditBox** box : {&m_pAccount, &m_pPassword, &m_pPassword2, &m_pMobilephoneNumber}) {
        if (*box) (*box)->setDelegate(nullptr);
        engine::safeRelease(*box);
    }
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_SceneRegist::isBindMode() const { return getTag() == LoginIds::kRegistBindMode; }

bool QZ_SceneRegist::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Registered before the layout is read, because the layout may name this class and the reader
    // then builds that node through this loader.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(kLoaderName, QZ_SceneRegistLoader::create());
    // A nested screen's init runs while the outer read is still going on, so it finds the counter
    // at 1 and returns without reading; otherwise each read would start another without end. It
    // still reports success, so the outer layout gets its node, but the nested boxes stay unbound.
    if (g_reading > 0) {
        engine::log("QZ_SceneRegist: a registration screen inside its own layout is left empty");
        return true;
    }
    ++g_reading;
    QZ_LayoutFile::readInto(this, isBindMode() ? LoginIds::kRegistBindLayout : LoginIds::kRegistLoginLayout, this,
                            m_pAnimationManager);
    --g_reading;
    // The box members are filled during the read above, so they can be set up only after it.
    LoginText::setUpEditBox(m_pAccount, LoginText::kAccountInputMode, 0, false, this);
    LoginText::setUpEditBox(m_pPassword, -1, 0, true, this);
    LoginText::setUpEditBox(m_pPassword2, -1, 0, true, this);
    LoginText::setUpEditBox(m_pMobilephoneNumber, -1, 0, false, this);
    return true;
}

bool QZ_SceneRegist::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("Account", engine::EditBox*, m_pAccount);
    QZ_BIND_MEMBER("Password", engine::EditBox*, m_pPassword);
    QZ_BIND_MEMBER("Password2", engine::EditBox*, m_pPassword2);
    QZ_BIND_MEMBER("MobilephoneNumber", engine::EditBox*, m_pMobilephoneNumber);
    return false;
}

engine::SEL_MenuHandler QZ_SceneRegist::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneRegist::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_SceneRegist::onCommitClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_SceneRegist::onBackClicked);
    return nullptr;
}

// Gives null for an unknown name and also for a known box that the layout did not bind.
engine::EditBox* QZ_SceneRegist::getEditBox(const std::string& name) const {
    if (name == "Account") return m_pAccount;
    if (name == "Password") return m_pPassword;
    if (name == "Password2") return m_pPassword2;
    if (name == "MobilephoneNumber") return m_pMobilephoneNumber;
    return nullptr;
}

void QZ_SceneRegist::editBoxEditingDidEnd(engine::EditBox* box) { LoginText::cleanEditBox(box); }

// Neither an empty name nor a phone number is refused here: the account server judges them.
void QZ_SceneRegist::onCommitClicked(engine::Ref*, unsigned int) {
    std::string account = textOf(m_pAccount);
    std::string password = textOf(m_pPassword);
    Refusal r = checkCommit(account, password, textOf(m_pPassword2));
    if (r.text) {
        if (r.toast)
            LoginText::showToast(r.text);
        else
            LoginText::showBox(r.title, r.text, kButton);
        return;
    }
    // onHttpMsgRecv takes this message down again, also when the send fails.
    QZ_Message::sharedQZ_Message()->showMessage("", 30.0f);
    std::string phone = textOf(m_pMobilephoneNumber);
    std::string device = QZ_AccountRequest::deviceId();
    QZ_ServerList* store = QZ_ServerList::getInstance();
    // Binding sends the stored guest login along with the new name and password, so the store must
    // still hold the guest's data at this moment. Creation sends the new data alone.
    QZ_AccountRequest request =
        isBindMode() ? QZ_AccountRequest::guestBind(store->getAccountName(), store->getPassword(),
                                                    QZ_AccountRequest::currentTime(), account, password, phone, device)
                     : QZ_AccountRequest::accountCreation(account, password, phone, device);
    if (!request.send(this, httpresponse_selector(QZ_SceneRegist::onHttpMsgRecv))) onHttpMsgRecv(nullptr, nullptr);
}

void QZ_SceneRegist::onHttpMsgRecv(engine::Ref*, engine::Ref* response) {
    engine::log("received regist response!");
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_AccountReply reply = QZ_AccountReply::fromResponse(dynamic_cast<engine::HttpResponse*>(response));
    if (!reply.hasResult()) {
        engine::log("couldn't connect to the account server.");
        LoginText::showBox("30000423", "30000438", kButton);
        return;
    }
    static const char* const kFailures[] = {"30000439", "30000440", "30000441", "30000442"};
    int result = reply.result();
    if (result != 0) {
        // Results 1 to 4 have texts of their own: 2 shows kFailures[1], which is "30000440". A
        // negative result or one above 4 falls back to "30000443". m_done stays false, so the
        // player can commit again.
        LoginText::showToast(result >= 1 && result <= 4 ? kFailures[result - 1] : "30000443");
        return;
    }
    // A second success, as after two commits sent in a row, must not leave the screen twice; in
    // bind mode popLayer would be called again.
    if (m_done) return;
    m_done = true;
    QZ_ServerList::getInstance()->setIsGuest(false);
    // The file has to be written before the screen is left, because the login layer that
    // onBackClicked creates fills its boxes from it.
    createAccInfo();
    onBackClicked(nullptr);
}

void QZ_SceneRegist::createAccInfo() { QZ_LocalAccount::write(textOf(m_pAccount), textOf(m_pPassword), false); }

// Serves both the back button and a finished registration. In login mode the screen stays when no
// login layer can be created.
void QZ_SceneRegist::onBackClicked(engine::Ref*, unsigned int) {
    if (isBindMode()) {
        popLayer(true);
    } else if (QZ_SceneLogin* login = QZ_SceneLogin::create()) {
        replaceLayer(login, false);
    }
}
