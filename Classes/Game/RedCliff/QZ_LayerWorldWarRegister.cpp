/*
 * Draws the registration screen from the shared world war data and sends the sign-up request. The
 * constructor subscribes to two replies, then `init` binds the layout, starts a one-second timer
 * and draws once. From then on the timer refreshes the countdown, while a reply marks the window
 * dirty so that `onResetWnd` draws the rest again. No war data is copied here: limits, times and
 * the registered state are read anew at each draw, tick and tap.
 */
#include "Game/RedCliff/QZ_LayerWorldWarRegister.h"

#include <algorithm>
#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_killsger01.ccbi";
const uint16_t kReplies[] = {14622, 14603};

QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }
// Skips a label the layout did not bind, so one missing name leaves the other texts drawn.
void setLabel(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
}  // namespace

QZ_LayerWorldWarRegister* QZ_LayerWorldWarRegister::create() {
    auto* screen = new QZ_LayerWorldWarRegister();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWorldWarRegister::QZ_LayerWorldWarRegister() {
    // Subscribing here rather than in `init` pairs with the destructor, so a screen whose `init`
    // fails is still unsubscribed when it is destroyed.
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            n, callfuncND_selector(QZ_LayerWorldWarRegister::onServerMsgRecv), this);
}

QZ_LayerWorldWarRegister::~QZ_LayerWorldWarRegister() {
    // The socket singletons can be gone at shutdown, so both are tested before use. While they
    // live, the manager must drop `this` as a target before the object goes away.
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    for (engine::LabelTTF* l : {m_pResultTime, m_pWarTime, m_pPreStart, m_pPreEnd, m_pCountDownTime, m_pLevelLimit,
                                m_pVipLimit})
        engine::safeRelease(l);
    engine::safeRelease(m_pNodeRegister);
    engine::safeRelease(m_pNodeHasRegister);
}

bool QZ_LayerWorldWarRegister::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout comes before the first tick and redraw: both write through the members bound
    // here, and unbound labels would drop their text.
    QZ_LayoutFile::readInto(this, kLayout, this);
    schedule(schedule_selector(QZ_LayerWorldWarRegister::timeTick), 1.0f);
    // Set before the direct `timeTick` call, which unschedules the timer at a countdown of 0 only
    // if this flag is true.
    m_ticking = true;
    // Called by hand so that the countdown has text before the first second is over.
    timeTick(0);
    onResetWnd();
    return true;
}

bool QZ_LayerWorldWarRegister::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pResultTime", engine::LabelTTF*, m_pResultTime);
    QZ_BIND_MEMBER("m_pWarTime", engine::LabelTTF*, m_pWarTime);
    QZ_BIND_MEMBER("m_pPreStart", engine::LabelTTF*, m_pPreStart);
    QZ_BIND_MEMBER("m_pPreEnd", engine::LabelTTF*, m_pPreEnd);
    QZ_BIND_MEMBER("m_pCountDownTime", engine::LabelTTF*, m_pCountDownTime);
    QZ_BIND_MEMBER("m_pLevelLimit", engine::LabelTTF*, m_pLevelLimit);
    QZ_BIND_MEMBER("m_pVipLimit", engine::LabelTTF*, m_pVipLimit);
    QZ_BIND_MEMBER("m_pNodeRegister", engine::Node*, m_pNodeRegister);
    QZ_BIND_MEMBER("m_pNodeHasRegister", engine::Node*, m_pNodeHasRegister);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarRegister::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onRegisterClick", QZ_LayerWorldWarRegister::onRegisterClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarRegister::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Stops only at a countdown of 0; a past countdown shows zeros.
void QZ_LayerWorldWarRegister::timeTick(float) {
    // An absolute time on the server's clock, not a duration; the remaining seconds are worked out
    // below.
    uint32_t end = war()->getRegisterCountDown();
    if (end == 0) {
        if (m_ticking) unschedule(schedule_selector(QZ_LayerWorldWarRegister::timeTick));
        m_ticking = false;
        return;
    }
    // In signed 64-bit arithmetic an end that has passed comes out negative and `max` turns it
    // into 0; unsigned 32-bit arithmetic would wrap to a huge remainder.
    int64_t left = std::max<int64_t>(0, static_cast<int64_t>(end) - SocketClient::getInstance()->getServerTime());
    // 3725 seconds left give 1, 2 and 5. Hours are not cut at 24, so two full days give 48, 0 and
    // 0.
    setLabel(m_pCountDownTime, QZ_Format::fill(text("30000267"), left / 3600, (left % 3600) / 60, (left % 3600) % 60));
}

// `tm_mon` counts from 0, hence the + 1; nothing is padded, so 5 March reads "3.5". A time of 0 is
// not special and shows the day of the Unix epoch.
std::string QZ_LayerWorldWarRegister::monthDay(uint32_t time) {
    time_t t = static_cast<time_t>(time);
    struct tm local {};
    localtime_r(&t, &local);
    return std::to_string(local.tm_mon + 1) + "." + std::to_string(local.tm_mday);
}

void QZ_LayerWorldWarRegister::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Both panels are hidden first, so a redraw after the state changes does not leave the former
    // panel showing beside the new one.
    if (m_pNodeRegister) m_pNodeRegister->setVisible(false);
    if (m_pNodeHasRegister) m_pNodeHasRegister->setVisible(false);
    setLabel(m_pVipLimit, QZ_Format::fill(text("30000261"), war()->getVipLimit()));
    setLabel(m_pLevelLimit, QZ_Format::fill(text("30000262"), war()->getLevelLimit()));
    setLabel(m_pPreStart, monthDay(war()->getBeginRegisterTime()));
    setLabel(m_pPreEnd, monthDay(war()->getEndRegisterTime()));
    setLabel(m_pWarTime, monthDay(war()->getBeginWarTime()));
    setLabel(m_pResultTime, monthDay(war()->getBeginResultTime()));
    // Any nonzero state counts as registered, the same test `onRegisterClick` uses.
    engine::Node* shown = war()->getRegisterState() != 0 ? m_pNodeHasRegister : m_pNodeRegister;
    if (shown) shown->setVisible(true);
}

// 14603, 14622: redrawn on the next tick.
void QZ_LayerWorldWarRegister::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    dirty();
}

// Registered: nothing; VIP short: the recharge offer; level short: "30000266"; else 14621.
void QZ_LayerWorldWarRegister::onRegisterClick(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (war()->getRegisterState() != 0) return;
    // Limits are inclusive: VIP 3 meets a limit of 3. A player short of both VIP and level sees
    // just the VIP prompt, since this test comes first.
    if (role->getVipLevel() < war()->getVipLimit()) {
        std::string prompt = QZ_Format::fill(text("30000263"), war()->getVipLimit());
        QZ_Message::sharedQZ_Message()->showMessage("", prompt.c_str(), text("30000264").c_str(), text("30000265").c_str(),
                                                    role, menu_selector(QZ_RoleData::goCharge), nullptr);
        return;
    }
    if (role->getLevel() < war()->getLevelLimit()) {
        QZ_Message::sharedQZ_Message()->showMessage(text("30000266").c_str());
        return;
    }
    // The registered state is not touched here; the panels change when a later redraw finds the
    // new state in the war data.
    war()->cs_alien_sign();
}
