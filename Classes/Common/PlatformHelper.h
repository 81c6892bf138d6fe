// The game's facade on the phone shell: device answers, local notifications, video, update links.
#pragma once

#include <string>
#include <utility>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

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

    // Fitting of list areas laid out for the 480-point design height to a taller window: the
    // area (and its 9-slice background) grows by the extra height over its vertical scale.
    static void convertScollerViewAndBgSuitable(engine::Node* node, engine::Node* background);
    // The extra height, converted into the node's parent space as a point, is added twice over
    // the node's vertical scale and the node moves by (2 × anchor y − 1) of it, so it grows
    // evenly about its anchor.
    static void convertScollerViewSuitable(engine::Node* node);
    // A scroll view (any node with a view size): its view grows by twice the converted extra
    // height times its vertical scale and it moves down by that height.
    template <class ScrollView, class = decltype(std::declval<ScrollView&>().getViewSize())>
    static void convertScollerViewSuitable(ScrollView* view) {
        if (!view) return;
        float e = extraHeightIn(view->getParent());
        engine::Size size = view->getViewSize();
        size.height += 2.0f * e * view->getScaleY();
        view->setViewSize(size);
        view->setPositionY(view->getPositionY() - e);
    }
    // The window height beyond 480 points, as a point (0, d) converted into parent's space.
    static float extraHeightIn(const engine::Node* parent);

    // The shell's credential protection: protectSecret hands back the text in the shell's
    // protected form (enciphered with a key bound to the device, or a reference into the
    // platform's credential storage); unprotectSecret gives the plain text back. Both answer
    // false when the shell cannot do it (an empty answer counts as a failure: an empty text is
    // never protected), and out is then left empty.
    static bool protectSecret(const std::string& plain, std::string& out);
    static bool unprotectSecret(const std::string& protectedText, std::string& out);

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
