/*
 * Shows the microblog binding as a choice of layout nodes and passes the login, re-login and
 * logout buttons on to WeiboManager. The constructor makes the unit the manager's delegate, init
 * fills the node members from the layout and then calls onResetWnd, which picks what to show. A
 * button press changes nothing on screen by itself: the manager calls the shell and, once a login
 * or logout has succeeded, calls onResetWnd on its delegate, which reads the stored service type
 * again.
 */
#include "SinaWeibo/QZ_NodeUnitWeibo.h"

#include "Common/QZ_TextMgr.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "SinaWeibo/WeiboIds.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/LabelTTF.h"

namespace {
// A null node is passed over, so a layout that lacks one of the state nodes still shows the
// others.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_NodeUnitWeibo* QZ_NodeUnitWeibo::create() {
    QZ_NodeUnitWeibo* unit = new QZ_NodeUnitWeibo();
    return engine::autoreleasedIfInit(unit, unit->init());
}

QZ_NodeUnitWeibo::QZ_NodeUnitWeibo() { WeiboManager::getInstance()->setDelegate(this); }

QZ_NodeUnitWeibo::~QZ_NodeUnitWeibo() {
    engine::safeRelease(m_size);
    engine::safeRelease(m_pNodeOutDate);
    engine::safeRelease(m_pNodeNotLogin);
    engine::safeRelease(m_pNodeHasLogin);
    engine::safeRelease(m_pTextLock);
    // exists() is asked first because getInstance() would create a manager just to clear its
    // delegate. The comparison leaves the delegate alone when another window has taken the place
    // since.
    if (WeiboManager::exists() && WeiboManager::getInstance()->getDelegate() == this)
        WeiboManager::getInstance()->setDelegate(nullptr);
}

bool QZ_NodeUnitWeibo::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout is read with this object as the resolver, which sets the node members. It has to
    // come before onResetWnd, since that call would find them still null and change nothing.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeUnitWeibo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, m_size);
    QZ_BIND_MEMBER("m_pNodeOutDate", engine::Node*, m_pNodeOutDate);
    QZ_BIND_MEMBER("m_pNodeNotLogin", engine::Node*, m_pNodeNotLogin);
    QZ_BIND_MEMBER("m_pNodeHasLogin", engine::Node*, m_pNodeHasLogin);
    QZ_BIND_MEMBER("m_pTextLock", engine::LabelTTF*, m_pTextLock);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnitWeibo::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnitWeibo::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onSinaLoginClick", QZ_NodeUnitWeibo::onSinaLoginClick);
    // Login and re-login share one handler, so renewing an expired binding takes the same path as
    // a first login.
    QZ_BIND_CONTROL("onSinaReLoginClick", QZ_NodeUnitWeibo::onSinaLoginClick);
    QZ_BIND_CONTROL("onTCLoginClick", QZ_NodeUnitWeibo::onTCLoginClick);
    QZ_BIND_CONTROL("onTCReLoginClick", QZ_NodeUnitWeibo::onTCLoginClick);
    QZ_BIND_CONTROL("onLogOutClick", QZ_NodeUnitWeibo::onLogOutClick);
    return nullptr;
}

void QZ_NodeUnitWeibo::showState(bool notLogin, bool hasLogin, bool outOfDate) {
    show(m_pNodeNotLogin, notLogin);
    show(m_pNodeHasLogin, hasLogin);
    show(m_pNodeOutDate, outOfDate);
}

// Asks the shell for the bound service's login and expiry; another type leaves the nodes as they are.
void QZ_NodeUnitWeibo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    WeiboManager* weibo = WeiboManager::getInstance();
    int kind = weibo->getWeiboType();
    if (kind == 0) {
        showState(true, false, false);
        return;
    }
    // The flag below only tells Sina from not Sina, so without this line a stored value such as 3
    // would be handled as Tencent.
    if (kind != weibo_ids::kSina && kind != weibo_ids::kTencent) return;
    bool sina = kind == weibo_ids::kSina;
    if (!(sina ? weibo->isSinaLogin() : weibo->isTCLogin())) {
        showState(true, false, false);
    } else if (sina ? weibo->isSinaAuthorizeExpired() : weibo->isTCAuthorizeExpired()) {
        showState(true, false, true);
    } else {
        // With type 1 stored and the shell answering that the authorisation has not expired,
        // isSinaLogin() is true and the expiry test false, so the label takes text 30000569. Type
        // 2 goes through the Tencent calls to 30000570.
        showState(false, true, false);
        if (m_pTextLock) m_pTextLock->setString(QZ_TextMgr::getText(sina ? "30000569" : "30000570"));
    }
}

void QZ_NodeUnitWeibo::onSinaLoginClick(engine::Ref*, unsigned int) { WeiboManager::getInstance()->sinaLogin(); }

void QZ_NodeUnitWeibo::onTCLoginClick(engine::Ref*, unsigned int) { WeiboManager::getInstance()->tcLogin(); }

// The service to leave is taken from the stored type, not from the button. With type 0 nothing is
// called.
void QZ_NodeUnitWeibo::onLogOutClick(engine::Ref*, unsigned int) {
    WeiboManager* weibo = WeiboManager::getInstance();
    int kind = weibo->getWeiboType();
    if (kind == weibo_ids::kSina)
        weibo->sinaLogout();
    else if (kind == weibo_ids::kTencent)
        weibo->tcLogout();
}
