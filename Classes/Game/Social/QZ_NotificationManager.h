// Stored reminders that are handed to the device's notifications when the game goes to the background.
#pragma once

#include <string>
#include <vector>

// TODO: stand-in of the notification manager of the social subsystem (its storage of tips
// across runs and the settings screen's switches are not here).
class QZ_NotificationManager {
public:
    struct Tip {
        std::string text;
        std::string name;
        long long recordTime = 0;  // seconds since the epoch when stored
        float delay = 0;
        int type = 0;
    };

    static QZ_NotificationManager* getInstence();
    static void destroyInstance();
    // Destroys the manager (the loading's clear step).
    static void purgeData() { destroyInstance(); }

    // Stores a tip unless one of that name is stored already; 1 when stored, 0 otherwise.
    int setLocalTips(const std::string& text, float delay, const std::string& name, int type);
    void removeTipsByName(const std::string& name);
    // Drops the tips that are due and hands the others of type 0 to the device (when the
    // "adventure" setting is on) with the time they have left.
    void loadTips();
    // Cancels every pending device notification with the shell and empties the list.
    void removeTips();

    const std::vector<Tip>& tips() const { return m_tips; }

private:
    static QZ_NotificationManager* s_instance;
    std::vector<Tip> m_tips;
};
