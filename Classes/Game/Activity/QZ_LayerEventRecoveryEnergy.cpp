/*
 * Draws the energy page from the windows held by the QZ_MoneyEevntManager singleton and sends the
 * player's claim. init registers for the two replies, loads the layout, starts the tick and runs
 * the first redraw. onResetWnd writes the amount and the hours, then either lets tick decide the
 * button or asks the server for fresh windows. Both replies end in that same redraw, so the page
 * holds no copy of the window data, only its tick interval and the time of its last request.
 */
#include "Game/Activity/QZ_LayerEventRecoveryEnergy.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/AchieveAddTime.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/ParticleSystem.h"

using namespace ActivityHubIds;
namespace T = ActivityHubText;

namespace {
QZ_MoneyEevntManager* events() { return QZ_MoneyEevntManager::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
int64_t serverNow() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Hours and days are those of the device's time zone. The result is a copy filled by localtime_r,
// so two calls can be compared in one expression without sharing a buffer.
struct tm localOf(int64_t time) {
    time_t t = static_cast<time_t>(time);
    struct tm local = {};
    localtime_r(&t, &local);
    return local;
}
}  // namespace

QZ_LayerEventRecoveryEnergy* QZ_LayerEventRecoveryEnergy::create() {
    auto* page = new QZ_LayerEventRecoveryEnergy();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerEventRecoveryEnergy::~QZ_LayerEventRecoveryEnergy() {
    // The replies were registered with this raw pointer, so they are dropped before the members
    // their handler uses are released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pRecoveryEnerger);
    engine::safeRelease(m_pBtGet);
    engine::safeRelease(m_pTime1);
    engine::safeRelease(m_pTime2);
    engine::safeRelease(m_pTime3);
    engine::safeRelease(m_pParticle);
    engine::safeRelease(m_pNodeTimes);
    engine::safeRelease(m_pEffect0);
    engine::safeRelease(m_pEffect1);
}

bool QZ_LayerEventRecoveryEnergy::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRecoveryEnerger", engine::LabelTTF*, m_pRecoveryEnerger);
    QZ_BIND_MEMBER("m_pBtGet", engine::ControlButton*, m_pBtGet);
    QZ_BIND_MEMBER("m_pTime1", engine::LabelTTF*, m_pTime1);
    QZ_BIND_MEMBER("m_pTime2", engine::LabelTTF*, m_pTime2);
    QZ_BIND_MEMBER("m_pTime3", engine::LabelTTF*, m_pTime3);
    QZ_BIND_MEMBER("m_pParticle", engine::ParticleSystem*, m_pParticle);
    QZ_BIND_MEMBER("m_pNodeTimes", engine::Node*, m_pNodeTimes);
    QZ_BIND_MEMBER("m_pEffect0", engine::ParticleSystem*, m_pEffect0);
    QZ_BIND_MEMBER("m_pEffect1", engine::ParticleSystem*, m_pEffect1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventRecoveryEnergy::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventRecoveryEnergy::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const std::string& selectorName) {
    QZ_BIND_CONTROL("onGetClick", QZ_LayerEventRecoveryEnergy::onGetClick);
    return nullptr;
}

bool QZ_LayerEventRecoveryEnergy::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {MoneyEventMsg::kEnergyReply, MoneyEventMsg::kGetEnergyReply},
                            callfuncND_selector(QZ_LayerEventRecoveryEnergy::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kEnergyLayout, this);
    show(m_pParticle, false);
    show(m_pEffect0, false);
    show(m_pEffect1, false);
    // Must come before onResetWnd, which may switch to the one-second tick; in the reverse order
    // the slow interval would replace the fast one.
    every(kEnergyFirstTick);
    onResetWnd();
    return true;
}

void QZ_LayerEventRecoveryEnergy::every(float seconds) {
    // onResetWnd asks for the same interval again after each reply; leaving a running schedule
    // alone keeps its count from restarting. m_interval starts at 0, so the first real interval is
    // scheduled.
    if (m_interval == seconds) return;
    unschedule(schedule_selector(QZ_LayerEventRecoveryEnergy::tick));
    schedule(schedule_selector(QZ_LayerEventRecoveryEnergy::tick), seconds);
    m_interval = seconds;
}

// Minutes are dropped. A window from 21:00 to midnight gives 21 and 24, while a start at midnight
// stays 0.
int QZ_LayerEventRecoveryEnergy::localHour(int32_t time, bool isEnd) {
    const int hour = localOf(time).tm_hour;
    return isEnd && hour == 0 ? 24 : hour;
}

// The amount of window 0 stands for all three windows.
void QZ_LayerEventRecoveryEnergy::showAmount() {
    QZ_MoneyEventEnergy* first = events()->getEventEnergyByIndex(0);
    // The multiplier node shows only for a real multiple: energy 50 with multiple 2 shows the node
    // and "100", with multiple 1 it hides the node and shows "50".
    show(m_pNodeTimes, first->getMultiple() > 1);
    if (m_pRecoveryEnerger)
        m_pRecoveryEnerger->setString(QZ_Format::fill("%d", int(first->getEnergy()) * int(first->getMultiple())));
}

void QZ_LayerEventRecoveryEnergy::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    showAmount();
    const char* formats[] = {T::kNoon, T::kAfternoon, T::kNight};
    engine::LabelTTF* labels[] = {m_pTime1, m_pTime2, m_pTime3};
    // formats and labels hold three entries each, so kEnergyWindows must not grow past three
    // without extending both.
    for (int i = 0; i < MoneyEventIds::kEnergyWindows; ++i) {
        QZ_MoneyEventEnergy* w = events()->getEventEnergyByIndex(i);
        if (labels[i])
            labels[i]->setString(
                QZ_Format::fill(formats[i], localHour(w->getStartTime(), false), localHour(w->getEnTime(), true)));
    }
    const int64_t now = serverNow();
    // Only the start of window 0 is compared with the server's day; the three windows are taken to
    // be of the same day.
    if (localOf(events()->getEventEnergyByIndex(0)->getStartTime()).tm_mday == localOf(now).tm_mday) {
        // Called directly so that the button is right at once instead of after the first second.
        tick(0);
        every(1.0f);
        return;
    }
    if (m_pBtGet) m_pBtGet->setEnabled(false);
    // Yesterday's windows: today's are asked for, not again while a reply is still this recent.
    if (m_lastAsk >= 0 && now - m_lastAsk < kStaleEnergyGap) return;
    m_lastAsk = now;
    events()->cs_activity_energy();
}

void QZ_LayerEventRecoveryEnergy::tick(float) {
    const int64_t now = serverNow();
    bool claimable = false;
    for (int i = 0; i < MoneyEventIds::kEnergyWindows; ++i) {
        QZ_MoneyEventEnergy* w = events()->getEventEnergyByIndex(i);
        // The end is exclusive: with a window from 12:00 to 14:00 a claim is open at 12:00:00 and
        // closed at 14:00:00. One open, untaken window is enough to enable the button.
        if (w->getStartTime() <= now && now < w->getEnTime() && w->getIsGet() == 0) claimable = true;
    }
    showAmount();
    if (m_pBtGet) m_pBtGet->setEnabled(claimable);
    show(m_pParticle, claimable);
}

void QZ_LayerEventRecoveryEnergy::onGetClick(engine::Ref*, unsigned) {
    // The wait box stays until the claim's reply removes it or its own time runs out.
    message()->showMessage("", kEnergyWait);
    events()->cs_role_get_energy();
}

// 11944: today's windows (the manager's). 10127: u8 result, 1 taken, 2 and 3 refused.
void QZ_LayerEventRecoveryEnergy::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number == MoneyEventMsg::kGetEnergyReply) {
        // Comes before the result texts below, which it would otherwise remove along with the wait
        // box. A result outside 1 to 3 just ends the wait and redraws.
        message()->removeALLMessage();
        uint8_t result = 0;
        ReplyReader(buffer).read(result);
        if (result == 1) {
            QZ_MoneyEventEnergy* first = events()->getEventEnergyByIndex(0);
            message()->showMessage(
                QZ_Format::fillKey(T::kEnergyTaken, int(first->getEnergy()) * int(first->getMultiple())).c_str());
            // Not final: when the windows are today's, the redraw at the end runs tick, which sets
            // this again from the taken marks.
            show(m_pParticle, false);
            // init hid both effects; resetSystem starts them from the beginning, so a later claim
            // plays them again.
            for (engine::ParticleSystem* p : {m_pEffect0, m_pEffect1})
                if (p) {
                    p->setVisible(true);
                    p->resetSystem();
                }
            AchieveAddTime record;
            record.type = kEnergyAchievement;
            record.amount = 1;
            QZ_AchievementManager::getInstance()->addTime1(&record);
            QZ_TaskManager::getInstance()->addTime(kEnergyTask, 1);
        } else if (result == 2) {
            message()->showMessage(QZ_TextMgr::getText(T::kEnergyClosed).c_str());
        } else if (result == 3) {
            message()->showMessage(QZ_TextMgr::getText(T::kEnergyDone).c_str());
        }
    }
    onResetWnd();
}
