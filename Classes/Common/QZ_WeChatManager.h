// The chat-app sharing manager that talks to the shell's "WeChatSDkManager" class.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

class QZ_LayerWeiboShare;

// Process-wide from its first use (a share, or the shell asking for the application id). Holds the
// application id (from "xml/webchatconfig.xml" platform 3, else the setting kAppIDSetting), drops
// a send that comes at most 4 s after the last one (the creation counts as one), calls the shell's
// "WeChatSDkManager" instance and handles its result: an open share popup takes it; otherwise a
// timeline share is reported to the server (10130) and counted for the daily tasks, and every
// success shows the toast and records the share time. Main thread only.
class QZ_WeChatManager : public engine::Ref {
public:
    // Scenes of the shell's sends.
    static constexpr int kSceneChat = 0;
    static constexpr int kSceneTimeline = 1;
    // Sends at most this many seconds after the last are dropped.
    static constexpr int64_t kThrottleSeconds = 4;
    // The timeline share's report (no fields, no reply awaited) and the daily task type it counts.
    static constexpr uint16_t kShareReport = 10130;
    static constexpr int kShareTaskType = 14;
    // The picture of a picture invitation, under the writable folder.
    static constexpr const char* kInvitePicture = "webchat.png";
    // The setting holding the application id used when the configuration file is missing.
    static constexpr const char* kAppIDSetting = "WeChatAppID";

    static QZ_WeChatManager* getInstance();
    static void destroyInstance();
    static bool exists();

    // The application id; the shell's two application-id entry points hand it over.
    const std::string& AppID() const { return m_appID; }
    // Sends the text to the scene (0 a chat, 1 the timeline).
    void sendText(const std::string& text, int scene);
    // Renders the invitation card with the code to kInvitePicture and sends the picture.
    void sendTextAndImage(const std::string& text, const std::string& inviteCode, int scene);
    void onSendSuccess();
    void onFail();

    // The open share popup (it sets itself when built and clears itself when destroyed).
    void setShareWindow(QZ_LayerWeiboShare* popup);
    QZ_LayerWeiboShare* getShareWindow() const { return m_shareWindow.get(); }
    int getScene() const { return m_scene; }
    int64_t getLastSendTime() const { return m_lastSendTime; }

    // The built-in application id the setting holds unless changed.
    static const char* defaultAppID();

private:
    QZ_WeChatManager();
    // True (with the log line) when a send now comes too soon after the last one.
    bool throttled(int64_t now) const;
    static int64_t nowSeconds();

    static QZ_WeChatManager* m_pSharedManager;
    int m_scene = -1;
    engine::WeakRef<QZ_LayerWeiboShare> m_shareWindow;
    std::string m_appID;
    int64_t m_lastSendTime = 0;
};
