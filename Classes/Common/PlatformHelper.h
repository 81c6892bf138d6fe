// The game's facade on the phone shell: device answers, local notifications, video, update links.
#pragma once

#include <string>

// All static; every call goes through ShellCallHelper on the main thread. The four texts keep
// the shell's last answer; each getter asks the shell again.
class PlatformHelper {
public:
    // Asks the shell to create the directories of a file path (everything before its last "/").
    static bool createFileWithPath(const std::string& path);
    static bool isconnectWIFI();
    static bool isconnect3G();

    // Schedules a device notification after seconds (truncated to whole seconds); 1 when handed
    // to the shell, 0 when the role's night mute drops it.
    static int setLocalTips(const std::string& text, float seconds, const std::string& name);
    static void cancelLocalTips(const std::string& name);
    static void removeAllMessage();
    static void setLockSceen(bool on);

    static std::string getVervion();
    static std::string getProjectID();
    static std::string getProjectName();
    static std::string getUniString();

    static void goUpdate(const std::string& url);
    static void goUpUrl(const std::string& url);
    static void playVideo();

    // The platform's background and foreground hooks (reminders scheduled, reminders cleared).
    static void EnterBackGroud();
    static void EnterFront();

    // True when the UTF-8 text converts to UTF-16 units that all lie in the allowed ranges.
    static bool safeContentChect(const std::string& text);

    // The night-mute rule: true when a tip fired now + seconds (summed in single precision, as
    // the shell's scheduler does) lands before 08:00 or after 22:59 local time.
    static bool isNightMuted(double now, float seconds);

    static std::string m_strVersion;
    static std::string m_strProjectID;
    static std::string m_strProductName;
    static std::string m_strUniString;
};
