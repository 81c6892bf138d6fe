// The loading layer: creates and primes every data manager after a login, or logs in again after
// a lost connection first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Layer.h"

class SerBuffer;

// An engine layer without a layout, added to the first-login screen, the first-general choice or
// the reconnect scene. Creation tears down whatever managers an earlier login left (clearData) and
// then either loads at once (auto-connect below 2) or first repeats the version check and the
// account login on the new connection. Loading registers the layer for the counted replies, makes
// the managers in their fixed order (LoadInstance) and waits, ticking every 0.5 s, for 24 counted
// arrivals; then it marks the game as entered and replaces the running scene with the login notice.
//
// The layer acts on a version reply only after its own version check, on an account-login reply
// only after its own account login and on the identification reply only after its own request, so
// a layer made inside another screen's 10002 handler loads once. A scene change it asks for takes
// effect at the frame's scene step, after the handler or tick that asked has returned.
class QZ_SceneLoading : public engine::Layer {
public:
    static constexpr int kNeededReplies = 24;
    static constexpr float kTickInterval = 0.5f;
    static constexpr float kLoadingMaskSeconds = 600.0f;
    static constexpr float kVersionMaskSeconds = 15.0f;

    ENGINE_CREATE_FUNC(QZ_SceneLoading)
    QZ_SceneLoading();
    ~QZ_SceneLoading() override;
    bool init() override;

    // Creates the managers in their fixed order and sends their first requests.
    static void LoadInstance();
    // Destroys them: the first group, the live-manager check ("left %d singleton not destroyed"),
    // then the second group.
    static void UnloadInstance();
    // Purges the engine's notification centre and the local notification manager, then
    // UnloadInstance.
    static void clearData();
    // The replies loading registers the layer for, in registration order (10602 is registered
    // only; the others are counted).
    static const std::vector<uint16_t>& loadingNumbers();

    // Hears each counted arrival: the count so far, the count needed and the manager that reads
    // the reply (the runner's trace prints "loading 12/24: QZ_GerManager"). None by default.
    using ProgressObserver = void (*)(int count, int needed, const char* manager);
    static void setProgressObserver(ProgressObserver observer);
    // The manager that reads a counted reply ("QZ_GerManager" for 14027), or "".
    static const char* managerOf(uint16_t reply);

    void initData();
    void initConnect();
    void cs_version();
    void cs_account_login();
    // The account login 10001 from the server-list store's values (the runner's road too).
    static void sendAccountLogin();
    // Reads a version reply 12302 and seeds the request check value from it; the result byte.
    static uint8_t readVersion(SerBuffer* b);
    void tick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);
    // The version refusal's button: back to the login background with the update check cleared.
    void goUpdate(engine::Ref* sender);

    int getReplyCount() const { return m_replyCount; }
    bool isStopped() const { return m_stopped; }
    bool isReconnection() const { return m_reconnection; }
    bool isLoading() const { return m_loading; }

private:
    void sc_version(SerBuffer* b);
    void sc_account_login(SerBuffer* b);
    void sc_role_identify_state(SerBuffer* b);
    void countReply(uint16_t number);
    void finish();
    void sendSmeltRequests();
    void enterLoginNotice();
    // Back to a new login background (root scene popped, lobby music); the toast key, when given,
    // is shown once the new scene runs.
    static void backToLoginBackground(const char* toastKey);

    int m_replyCount = 0;
    bool m_stopped = false;
    bool m_reconnection = false;
    bool m_loading = false;
    bool m_awaitingVersion = false;
    bool m_awaitingLogin = false;
    bool m_awaitingIdentify = false;
    bool m_roleInfoArrived = false;
    bool m_finished = false;
};
