// The process-wide connection of the socket client: socket, flags, threads, queues, address.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/SocketFifo.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

class SocketCallback;
class SocketRequest;
class SocketResponse;
class SocketSemaphore;

// Times and bounds of the connection; tests and the bench shorten the waits.
struct SocketSettings {
    int connectPauseMs = 1000;    // after connecting, before the first request is written
    int addressRetryMs = 1000;    // while the server address is empty
    int receiveTimeoutMs = 1000;  // the socket's receive time-out: how often the frame loop checks its flags
    // Received bytes waiting at the client tier beyond which new messages are dropped (a flood).
    size_t maxQueuedBytes = 32u * 1024 * 1024;
};

// One set per process; it outlives every SocketClient. The send thread starts on the first send
// after a disconnection, connects, starts the receive thread and writes the queued requests; the
// receive thread reads frames and queues one response per matching client-tier registration.
// Neither touches game objects: the dispatch is resumed, and the end of a send thread reported,
// through engine::MainThreadQueue. Threads stop cooperatively (quit flag, socket shutdown,
// semaphore post, join); a new send thread starts only after the old threads are joined.
class SocketConnection {
public:
    static SocketConnection& get();

    // --- server address (read by the send thread when it connects)
    void setServerIP(const std::string& ip);
    void setServerPort(int port);
    void setServerIP6(const std::string& ip);
    void setServerPort6(int port);
    std::string getServerIP() const;
    int getServerPort() const;
    std::string getServerIP6() const;
    int getServerPort6() const;

    // --- flags
    bool isConnected() const { return m_connected.load(); }
    // Logs "socket is connect : %d" when the flag changes.
    void setConnected(bool on);
    bool isQuit() const { return m_quit.load(); }
    int getSocketDescriptor() const { return m_fd.load(); }
    // While connected: the socket holds input its receive thread has not read yet (bytes, or the
    // server's close). The runner's manual clock waits for it, so a fast run hears everything the
    // server already said before game time moves on.
    bool hasUnreadInput() const;

    // --- threads (main thread)
    // Queues the request (retained) for the send thread, starting one when there is none.
    // dropFirst loses the connection at the same moment (the heartbeat at its limit): a send
    // thread that is still up then takes the request into the queue it empties as it ends; when
    // no thread was up, the new one connects and writes the request.
    void send(SocketRequest* request, bool dropFirst = false);
    // Queues the request only on the connection of that send thread (sendGeneration) while it
    // is up, never starting a new one; false, and nothing queued, otherwise.
    bool sendOnLink(SocketRequest* request, unsigned generation);
    // Loses the connection from the main thread: clears the flag and shuts the socket down, so
    // that both threads end at once.
    void dropConnection();
    // Sets the quit flag, wakes and joins both threads.
    void stop();
    bool isSendThreadAlive() const { return m_sendAlive.load(); }
    bool isRecvThreadAlive() const { return m_recvAlive.load(); }
    bool threadsRunning() const { return isSendThreadAlive() || isRecvThreadAlive(); }
    // Receive threads started since the process began (tests count reconnections).
    unsigned receiveThreadsStarted() const { return m_recvStarted.load(); }
    // The number of the latest send thread (incremented on the main thread when one starts).
    unsigned sendGeneration() const { return m_generation; }
    // Waits until both threads have ended; false on time-out (tests and tools).
    bool waitForThreadsEnded(int timeoutMs) const;
    // A count of what the threads did (connected, queued a message, ended), and a wait for it to
    // pass `since`: tests wait on it between frames instead of sleeping.
    unsigned activity() const;
    bool waitForActivity(unsigned since, int timeoutMs) const;

    // --- client-tier registrations (the receive thread reads them under the response mutex)
    // False when the same number and owner are registered already.
    bool addRegistration(uint16_t proto, engine::SEL_CallFuncND func, engine::Ref* owner);
    // Removes the first registration of (number, owner) and the queued responses for it.
    void removeRegistration(uint16_t proto, engine::Ref* owner);
    // Removes every registration of owner and its queued responses, logging each response.
    void removeRegistrationsOf(engine::Ref* owner);
    void clearRegistrations();
    size_t registrationCount() const;
    // The numbers some owner is registered for here, 0 left out, sorted.
    std::vector<uint16_t> registeredNumbers() const;

    // --- received messages
    // Decodes one whole frame and delivers its message (the receive thread; tests and the wire
    // harness feed frames here too). scratch holds inflated bodies between calls.
    void onFrame(const uint8_t* frame, uint32_t length, std::vector<uint8_t>& scratch);
    // Queues one response per registration of the message's number or of 0, then has the
    // dispatch resumed on the main thread. Number 0 is dropped. A receive thread passes its
    // connection's number: once that connection's send thread has ended (and emptied the queue),
    // what it still reads is dropped.
    void deliver(const uint8_t* message, uint32_t size, unsigned generation = 0);
    // The first queued response (the caller releases it), or nullptr.
    SocketResponse* takeResponse();
    bool hasResponses() const;
    size_t responseCount() const;
    void clearResponses();
    void clearSendQueue();
    size_t sendQueueSize() const;

    // --- in-process transport: when set, requests go to the hook on the main thread and no
    // thread is started (the wire harness).
    using SendHook = std::function<void(SocketRequest*)>;
    void setSendHook(SendHook hook) { m_sendHook = std::move(hook); }
    bool hasSendHook() const { return static_cast<bool>(m_sendHook); }

    // --- observer: sees each request as it is written (outgoing, on the send thread, just before
    // the write, so its answer is never seen first; with the send hook, as it is handed over) and
    // each message the receive thread decoded, before it is queued or dropped (incoming, on that
    // thread), by number and field bytes. A plain function so
    // it can be swapped while the threads run; it must be quick and thread-safe. None by default
    // (the runner's trace sets one).
    using MessageObserver = void (*)(bool outgoing, uint16_t number, uint32_t fieldBytes);
    void setMessageObserver(MessageObserver observer) { m_observer.store(observer); }

    void setSettings(const SocketSettings& settings);
    SocketSettings getSettings() const;

private:
    struct SocketHandle;
    SocketConnection() = default;
    ~SocketConnection() = default;

    void sendThreadMain(std::shared_ptr<SocketSemaphore> sem, unsigned generation);
    void recvThreadMain(std::shared_ptr<SocketHandle> socket, std::shared_ptr<SocketSemaphore> sem,
                        unsigned generation);
    bool pickAddress(std::string& ip, int& port, bool& v6) const;
    // Waits ms, or less when the quit flag is set; false when it is.
    bool pauseUnlessQuit(int ms);
    bool writeAll(int fd, const uint8_t* data, uint32_t size);
    void endSendThread(unsigned generation);
    void joinThreads();
    void requestResume();
    void noteActivity();
    void notifySent(const SocketRequest* request);
    void removeQueuedLocked(uint16_t proto, engine::Ref* owner, bool logEach);

    // flags and socket
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_fd{-1};
    mutable std::mutex m_socketMutex;  // guards m_socket
    std::weak_ptr<SocketHandle> m_socket;

    // quit waits
    std::mutex m_quitMutex;
    std::condition_variable m_quitCv;

    // threads
    mutable std::mutex m_threadMutex;
    mutable std::condition_variable m_threadsEnded;  // notified on every activity
    std::atomic<unsigned> m_activity{0};
    mutable std::atomic<int> m_waiters{0};  // threads in waitForActivity or waitForThreadsEnded
    std::thread m_sendThread;
    std::thread m_recvThread;
    std::atomic<bool> m_sendAlive{false};
    std::atomic<bool> m_recvAlive{false};
    std::atomic<unsigned> m_recvStarted{0};
    unsigned m_generation = 0;

    // send side
    mutable std::mutex m_sendQueueMutex;  // guards the queue and the semaphore's presence
    std::deque<SocketRequest*> m_sendQueue;
    std::shared_ptr<SocketSemaphore> m_sem;
    std::mutex m_sendMutex;  // held while one request is written
    SendHook m_sendHook;
    std::atomic<MessageObserver> m_observer{nullptr};

    // receive side
    mutable std::mutex m_responseMutex;  // guards the responses and the registrations
    SocketFifo<SocketResponse*> m_responses;
    size_t m_queuedBytes = 0;
    std::vector<SocketCallback*> m_registrations;
    unsigned m_acceptGeneration = 0;  // the connection whose messages are queued (0: none)
    std::atomic<bool> m_resumePosted{false};
    std::atomic<size_t> m_maxQueuedBytes{SocketSettings().maxQueuedBytes};

    // address and settings
    mutable std::mutex m_configMutex;
    std::string m_ip, m_ip6;
    int m_port = 0, m_port6 = 0;
    SocketSettings m_settings;
};
