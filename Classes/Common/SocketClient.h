// The game's one TCP connection: sending, the client tier of the handler registry, check values.
#pragma once

#include <cstdint>
#include <string>

#include "Common/SocketHeartBit.h"
#include "Common/SocketRequest.h"
#include "Common/SocketResponse.h"
#include "engine/Node.h"
#include "engine/Selectors.h"

// Process-wide singleton over the process-wide SocketConnection (which outlives it). Data
// managers never touch sockets: they build a SocketRequest, call Send, and get their answers
// through SocketManager, which is itself one of the two client-tier receivers (the other is the
// heartbeat). It is the node handlers get from the client tier. Main thread only.
class SocketClient : public engine::Node {
public:
    // Handler time one frame of the client-tier dispatch may spend.
    static constexpr double kFrameBudget = 1.0 / 180.0;
    static constexpr double kSlowTick = 5.0 / 18.0;

    static SocketClient* getInstance();
    // Stops both threads, drops every registration and queued message and forgets the singleton;
    // the connection state (address, flags) carries on.
    static void destroyInstance();
    static bool isAlive();

    static void setServerIP(const std::string& ip);
    static void setServerPort(int port);
    static void setServerIP6(const std::string& ip);
    static void setServerPort6(int port);
    static std::string getServerIP();
    static int getServerPort();
    static std::string getServerIP6();
    static int getServerPort6();
    static std::string getMacAddress();

    // Queues the request for the send thread (which connects first when needed); retained
    // until written. The caller releases its own reference. Once an account has logged in
    // (auto-connect above 0), a game request goes out only on the connection the game logged in
    // on: it never opens a connection of its own (the heartbeat's reconnection does, and the
    // login requests log in on it), and is dropped with a log line while that connection is
    // gone, so the heartbeat offers the reconnection.
    void Send(SocketRequest* request);
    // The requests that log in on a new connection: the version check and the account login.
    static bool isLoginRequest(uint16_t number);
    // The account has logged in on the current connection (its account login was accepted).
    void onLoggedIn();
    // The connection is up and, once an account has logged in, is the one it logged in on.
    bool isLoggedInLinkUp() const;
    // A request with its head written (frame start, flag 0, number, next check value), expecting
    // number + 1 as reply; the caller writes the fields and hands it to sendRequest.
    SocketRequest* newRequest(uint16_t number);
    // Ends the frame, sends it and releases the caller's reference.
    void sendRequest(SocketRequest* request);

    void seedProtoCheckValue(uint16_t x, uint16_t a, uint16_t b, uint16_t m);
    uint16_t clacProtoCheckValue();

    // Raising the state from 0 counts as the account login on the current connection.
    void canAutoConnect(int state);
    int getCanAutoConnect() const { return m_autoConnect; }
    uint32_t getServerTime() const;
    SocketHeartBit* getHeartBit() const { return m_heartBit; }

    // --- client tier of the registry
    void registerResponseObject(int number, engine::SEL_CallFuncND handler, engine::Ref* owner);
    void unregisterResponseObject(int number, engine::Ref* owner);
    void unregisterAllResponseObjectForTarget(engine::Ref* owner);
    // Every registration of both tiers.
    void clearResponseObjects();
    // Per frame while resumed: calls the queued responses' handlers until 1/180 s has passed since
    // the tick began (handlers, taking and freeing the responses), then leaves the rest to the
    // next frame; pauses itself when the queue is empty.
    void dispatchResponseCallbacks(float dt);
    bool isDispatchPaused() const { return m_dispatchPaused; }

    // Resumes a dispatch timer of target, scheduling it anew when the scheduler lost it (a
    // director reset); shared by both tiers.
    static void resumeTimer(engine::Ref* target, engine::SEL_SCHEDULE timer);

    // Main-thread ends of the socket threads' notices (posted through the main-thread queue).
    static void onMessagesQueued();
    static void onSendThreadEnded();

private:
    SocketClient();
    ~SocketClient() override;
    void pauseDispatch();
    void resumeDispatch();
    engine::Node* dispatcherNode();

    SocketHeartBit* m_heartBit = nullptr;
    int m_autoConnect = 0;
    unsigned m_loggedInLink = 0;  // the send thread number of the connection logged in on
    uint16_t m_x = 0, m_a = 0, m_b = 0, m_m = 1;
    bool m_dispatchPaused = true;
    bool m_destroyed = false;
};
