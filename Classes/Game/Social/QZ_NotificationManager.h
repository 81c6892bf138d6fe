// Reminders queued while the game runs and handed to the device's notifications when it goes to
// the background.
#pragma once

#include <string>
#include <vector>

#include "Game/Social/QZ_NotificationData.h"

class QZ_NotificationManager {
public:
    static QZ_NotificationManager* getInstence();
    static void destroyInstance();
    // Destroys the manager and its tips (the loading's clear step).
    static void purgeData() { destroyInstance(); }

    QZ_NotificationManager() = default;
    QZ_NotificationManager(const QZ_NotificationManager&) = delete;
    QZ_NotificationManager& operator=(const QZ_NotificationManager&) = delete;
    ~QZ_NotificationManager();

    // Queues a tip firing the whole seconds of `seconds` from now; false (and nothing changed)
    // when a tip of that name is queued already.
    bool setLocalTips(const std::string& message, float seconds, const std::string& name, int type);
    // Removes the first tip of that name (a tip already scheduled on the device stays scheduled).
    void removeTipsByName(const std::string& name);
    // Drops the tips that are due and hands the others of type 0 to the device (when the
    // "adventure" setting is on) with the time they have left; scheduled tips stay queued.
    void loadTips();
    // Cancels each queued tip's device notification by name, in order, then empties the queue.
    void removeTips();

    // The queue, in order (owned).
    const std::vector<QZ_NotificationData*>& tips() const { return m_tips; }

private:
    static QZ_NotificationManager* s_instance;
    std::vector<QZ_NotificationData*> m_tips;
};
