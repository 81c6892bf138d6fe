/*
 * Adds a once-a-second countdown to the activity header, computed from the stored end time and the
 * server's clock.
 */
#include "Game/Activity/QZ_NodeOldUserReturnDescribe.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/OldUserReturnIds.h"
#include "engine/LabelTTF.h"

using namespace OldUserReturnIds;

QZ_NodeOldUserReturnDescribe* QZ_NodeOldUserReturnDescribe::create() {
    auto* node = new QZ_NodeOldUserReturnDescribe();
    return engine::autoreleasedIfInit(node, node->init());
}

bool QZ_NodeOldUserReturnDescribe::init() {
    if (!QZ_NodeActivityDescribe::init()) return false;
    if (m_pDiscription) m_pDiscription->setFontSize(kFontSize);
    setDiscribe(QZ_TextMgr::getText(kDescription));
    // The first tick comes one second later. setEndTime() only stores the value and does not
    // restart a stopped tick, so the end time should be set before then.
    schedule(schedule_selector(QZ_NodeOldUserReturnDescribe::TimeTick), 1.0f);
    return true;
}

void QZ_NodeOldUserReturnDescribe::TimeTick(float) {
    // Both times are widened to 64 bits so that the subtraction cannot overflow.
    int64_t left = int64_t(m_endTime) - int64_t(SocketClient::getInstance()->getServerTime());
    if (left < 0) {
        unschedule(schedule_selector(QZ_NodeOldUserReturnDescribe::TimeTick));
        left = 0;
    }
    // 93784 seconds are split into 1 day, 2 hours, 3 minutes and 4 seconds.
    setTimeLeft(QZ_Format::fillKey(kTimeLeft, int(left / 86400), int(left % 86400 / 3600), int(left % 3600 / 60),
                                   int(left % 60)));
}
