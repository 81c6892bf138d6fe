// The heartbeat: keeps the connection alive, detects its loss, keeps the server clock, shows
// the server's kick notices and runs the reconnection.
#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

// Owned by SocketClient; its Tick runs every frame on the main thread. A heartbeat (10013, no
// fields, check value 0) goes out every 10 s while connected; the answer 10014 carries the server
// time. After 30 heartbeats without an answer the next heartbeat time counts the connection as
// lost; with auto-connect allowed the player is offered a reconnection.
class SocketHeartBit : public engine::Ref {
public:
    static constexpr uint16_t kHeartRequest = 10013;
    static constexpr uint16_t kHeartAnswer = 10014;
    static constexpr uint16_t kKickNotice = 10007;
    static constexpr int kMaxUnanswered = 30;
    static constexpr float kInterval = 10.0f;
    static constexpr int kDialogTouchPriority = -129;
    static constexpr int kDialogZOrder = 10087;

    SocketHeartBit();
    ~SocketHeartBit() override;

    virtual int getHeartBitCount() { return m_count; }
    virtual void setHeartBitCount(int count) { m_count = count; }

    uint32_t getServerTime() const { return m_serverTime; }
    // Sets the clock as an answer would (tests of count-downs use it).
    void setServerTime(uint32_t time) {
        m_serverTime = time;
        m_remainder = 0.0f;
    }
    void Tick(float dt);
    void cs_account_heart();
    void onServerMsgRecv(engine::Node* node, void* data);
    void cs_autoconnect();
    void onReconnectClicked(engine::Ref* sender);

    bool isReconnecting() const { return m_reconnecting; }
    bool isDialogShown() const { return m_dialogShown; }
    // The reconnect dialog while it is up, else none.
    engine::Node* getDialog() const { return m_dialogShown ? m_dialog.get() : nullptr; }
    // The end of a send thread: a reconnection that has not been answered failed.
    void clearReconnecting() { m_reconnecting = false; }
    float getHeartBitTimer() const { return m_timer; }

private:
    void showReconnectDialog();
    // While the dialog is up it stays up: when a scene change took it along, or another prompt
    // took its place, it is shown again on the running scene.
    void keepDialogShown();
    void finishReconnection();

    float m_timer = kInterval;
    uint32_t m_serverTime = 0;
    int m_count = 0;
    float m_remainder = 0.0f;
    bool m_reconnecting = false;
    bool m_dialogShown = false;
    bool m_kickRegistered = false;
    engine::WeakRef<engine::Node> m_dialog;
};
