// The handler registry every data manager and many screens use, with its main-thread dispatch.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "Common/SocketBudget.h"
#include "Common/SocketCallback.h"
#include "Common/SocketFifo.h"
#include "Common/SocketResponse.h"
#include "engine/Node.h"
#include "engine/Selectors.h"

// Objects register a handler per message number; each message reaches every owner registered
// for its number, in registration order, on the main thread, within 1/180 s a frame, counted from
// one stamp per tick so that popping and freeing count too (SocketBudget; one message's receivers
// may be split over frames). Owners are never retained: they
// unregister before they go (after checking SocketClient::isAlive). Unregistering only clears
// the entry, so it is safe from inside a handler; flush drops cleared entries.
class SocketManager : public engine::Node {
public:
    static constexpr double kFrameBudget = 1.0 / 180.0;
    static constexpr double kSlowCall = 1.0 / 18.0;
    static constexpr double kSlowTick = 5.0 / 18.0;

    static SocketManager* getInstance();
    static void destoryInstance();
    static void destroyInstance() { destoryInstance(); }
    static bool exists();

    void registerResponseObject(int number, engine::SEL_CallFuncND handler, engine::Ref* owner);
    void unregisterResponseObject(int number, engine::Ref* owner);
    void unregisterAllResponseObjectForTarget(engine::Ref* owner);
    void clearResponseObjects();
    // Registers Receiver at the client tier under number 0 again.
    void reload();
    // The client-tier handler: accepts a message for the owners registered for its number.
    void Receiver(engine::Node* node, void* data);
    // Drops cleared or dead registrations and targets, and responses left without targets.
    void flush();
    void dispatchResponseCallbacks(float dt);

    bool isDispatchPaused() const { return m_dispatchPaused; }
    size_t queuedResponses() const;
    size_t registrationCount() const;
    // The numbers some owner is registered for.
    std::vector<uint16_t> registeredNumbers() const;
    // How many times flush walked its lists (it returns at once when nothing has gone since).
    unsigned flushWalks() const { return m_flushWalks; }

private:
    SocketManager();
    ~SocketManager() override;
    void pauseDispatch();
    void resumeDispatch();
    engine::Node* dispatcherNode() { return this; }
    // Serves the first queued response's targets while the budget lasts; true when the budget
    // stopped the walk.
    bool dispatchFirst(SocketBudget& budget);

    // By number; each list in registration order.
    std::map<uint16_t, std::vector<SocketCallback*>> m_registrations;
    mutable std::mutex m_queueMutex;
    SocketFifo<SocketResponse*> m_queue;  // retained
    bool m_dispatchPaused = true;
    bool m_dirty = false;  // something was cleared or seen dead since the last flush
    bool m_destroyed = false;
    bool m_dispatching = false;
    unsigned m_flushWalks = 0;
};
