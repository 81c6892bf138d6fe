/*
 * Keeps a queue of reminders, one per name, and passes them to the device with the time they have
 * left. Tips enter through setLocalTips; loadTips drops the due ones and schedules those that
 * qualify, which stay queued so that removeTips can still cancel them by name. The queue owns one
 * reference to each tip, and whatever takes a tip out releases it.
 */
#include "Game/Social/QZ_NotificationManager.h"

#include <cmath>

#include "Common/PlatformHelper.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"

QZ_NotificationManager* QZ_NotificationManager::s_instance = nullptr;

namespace {

int32_t deviceNow() { return static_cast<int32_t>(std::floor(engine::Clock::get()->wallTime())); }

}  // namespace

QZ_NotificationManager* QZ_NotificationManager::getInstence() {
    if (!s_instance) s_instance = new QZ_NotificationManager();
    return s_instance;
}

void QZ_NotificationManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

QZ_NotificationManager::~QZ_NotificationManager() {
    for (QZ_NotificationData* d : m_tips) d->release();
}

bool QZ_NotificationManager::setLocalTips(const std::string& message, float seconds, const std::string& name, int type) {
    for (const QZ_NotificationData* d : m_tips)
        if (name == d->getMessageName()) return false;
    QZ_NotificationData* d = new QZ_NotificationData();
    d->setMessage(message.c_str());
    d->setMessageName(name.c_str());
    d->setRecordTime(deviceNow());
    // Truncated toward zero, as an int conversion does (not rounded); out-of-range delays clamp.
    double whole = std::trunc(static_cast<double>(seconds));
    // 90.9 becomes 90 and -0.5 becomes 0. NaN is tested first because it fails both range
    // comparisons and casting it would be undefined.
    d->setTime(std::isnan(whole) ? 0 : whole >= 2147483647.0 ? INT32_MAX : whole <= -2147483648.0 ? INT32_MIN : static_cast<int32_t>(whole));
    d->setType(type);
    m_tips.push_back(d);
    return true;
}

void QZ_NotificationManager::removeTipsByName(const std::string& name) {
    for (auto it = m_tips.begin(); it != m_tips.end(); ++it) {
        if (name == (*it)->getMessageName()) {
            (*it)->release();
            // The erase invalidates the iterator, so the loop must end here; names are unique in
            // the queue, so no second match is left.
            m_tips.erase(it);
            return;
        }
    }
}

void QZ_NotificationManager::loadTips() {
    int32_t now = deviceNow();
    bool adventure = engine::SettingsStore::getInstance()->getBoolForKey("adventure");
    std::vector<QZ_NotificationData*> kept;
    kept.reserve(m_tips.size());
    for (QZ_NotificationData* d : m_tips) {
        // Summed as double because a clamped delay plus a clock value would overflow int32_t.
        // Queued at 1000 for 60 seconds and read at 1045, a tip has 15 left.
        double remaining = static_cast<double>(d->getTime()) + d->getRecordTime() - now;
        if (remaining <= 0) {
            d->release();
            continue;
        }
        if (d->getType() == 0 && adventure)
            PlatformHelper::setLocalTips(d->getMessage(), static_cast<float>(remaining), d->getMessageName());
        kept.push_back(d);
    }
    m_tips.swap(kept);
}

void QZ_NotificationManager::removeTips() {
    for (QZ_NotificationData* d : m_tips) {
        PlatformHelper::cancelLocalTips(d->getMessageName());
        d->release();
    }
    m_tips.clear();
}
