/*
 * Displays an event's remaining time, description and progress, and retires the event when its
 * time runs out. The owner sets the activity id first, then the texts and the close time, which
 * starts a one-second tick measured against the server's clock. The tick that reaches the end
 * stops itself, removes the event from the manager's shared list, flags the change and asks the
 * hub for a redraw. Separately, a server push rewrites the progress text from the manager's data.
 */
#include "Game/Activity/QZ_LayerEventDiscription.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerEventDiscription::~QZ_LayerEventDiscription() {
    // Ends the registration made in init before the labels used by the handler are released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pTimeCount);
    engine::safeRelease(m_pDiscription);
    engine::safeRelease(m_pDetail);
}

bool QZ_LayerEventDiscription::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {MoneyEventMsg::kTypeValuePush},
                            callfuncND_selector(QZ_LayerEventDiscription::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, MoneyEventIds::kDescriptionLayout, this);
    return true;
}

bool QZ_LayerEventDiscription::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTimeCount", engine::LabelTTF*, m_pTimeCount);
    QZ_BIND_MEMBER("m_pDiscription", engine::LabelTTF*, m_pDiscription);
    QZ_BIND_MEMBER("m_pDetail", engine::LabelTTF*, m_pDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventDiscription::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventDiscription::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const std::string&) {
    return nullptr;
}

// Can be called again with a new time: the running tick is dropped first, so there is one
// countdown at most, and an endless event is left with none.
void QZ_LayerEventDiscription::setClostTime(int32_t time) {
    m_closeTime = time;
    unschedule(schedule_selector(QZ_LayerEventDiscription::tickCountDown));
    if (time < 1) {
        if (m_pTimeCount) m_pTimeCount->setString(QZ_TextMgr::getText(MoneyEventText::kEndless));
        return;
    }
    // Ticking once by hand fills the label now instead of a second later. If the time is already
    // over, that tick sets m_closeTime to 0 and the check below keeps the timer from starting.
    tickCountDown(0);
    if (m_closeTime > 0) schedule(schedule_selector(QZ_LayerEventDiscription::tickCountDown), 1.0f);
}

void QZ_LayerEventDiscription::setDiscription(const std::string& text) {
    if (m_pDiscription) m_pDiscription->setString(text);
}

void QZ_LayerEventDiscription::setNomCount(uint8_t type, uint32_t value) {
    if (!m_pDetail) return;
    switch (type) {
        case 4: m_pDetail->setString(QZ_Format::fillKey(MoneyEventText::kProgress4, value)); break;
        // Integer division drops the remainder, so a value of 255 is shown as 25.
        case 2: m_pDetail->setString(QZ_Format::fillKey(MoneyEventText::kProgress2, value / 10)); break;
        case 6: m_pDetail->setString(QZ_Format::fillKey(MoneyEventText::kProgress6, value)); break;
        default: break;
    }
}

// Days, hours, minutes and seconds left, shown at 0 from the end on; the end removes the event.
void QZ_LayerEventDiscription::tickCountDown(float) {
    // The subtraction is done in 64 bits so it cannot overflow the 32-bit close time, and a
    // negative rest is shown as 0. With 93784 seconds left the label gets 1 day, 2 hours, 3
    // minutes and 4 seconds.
    int64_t left = static_cast<int64_t>(m_closeTime) - SocketClient::getInstance()->getServerTime();
    int64_t shown = left > 0 ? left : 0;
    if (m_pTimeCount)
        m_pTimeCount->setString(QZ_Format::fillKey(MoneyEventText::kCountDown, static_cast<int>(shown / 86400),
                                                   static_cast<int>(shown % 86400 / 3600),
                                                   static_cast<int>(shown % 3600 / 60), static_cast<int>(shown % 60)));
    if (left > 0) return;
    // From here on the code runs once per countdown: the timer is stopped, and the zeroed time
    // tells setClostTime not to schedule a new one.
    unschedule(schedule_selector(QZ_LayerEventDiscription::tickCountDown));
    m_closeTime = 0;
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    for (engine::Ref* r : *events->getEventList())
        if (static_cast<QZ_MoneyEevntData*>(r)->getActivityID() == m_activityID) {
            // Removing an entry changes the list being iterated, so the loop must be left at once.
            events->getEventList()->removeObject(r);
            break;
        }
    // The flag is set even if the event was no longer in the list.
    events->sethasChange(true);
    // The row may sit outside a hub, in which case there is nothing to redraw.
    if (QZ_LayerAllEvent* hub = EventHub::above(this)) hub->dirty();
}

// 11941 (push): u16 activity id, u32 type value (the manager has stored it).
void QZ_LayerEventDiscription::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    // A layout without the detail label, or one that hides it, has no progress text to refresh.
    if (!b || number != MoneyEventMsg::kTypeValuePush || !m_pDetail || !m_pDetail->isVisible()) return;
    // The push's own fields are not read: the row looks up its own event, so a push about another
    // activity merely writes the same text again. An event already removed from the manager leaves
    // the label as it is.
    QZ_MoneyEevntData* event = QZ_MoneyEevntManager::getInstance()->getEventDataByActivityID(m_activityID);
    if (!event) return;
    // Type 6 also has a progress text, but it is written only when the row is set up, not on a
    // push.
    if (event->getType() == 4 || event->getType() == 2) setNomCount(event->getType(), event->getTypeValue());
}
