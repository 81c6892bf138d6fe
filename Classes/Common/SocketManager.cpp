/*
 * Routes each received message to the objects registered for its number and spreads the handler
 * calls over frames. Receiver copies the live owners of a number into the response's own target
 * list and queues the response; the scheduled tick flushes dead entries, then serves the queue
 * from the front until it is empty or the frame budget is spent. The tick is paused while nothing
 * is queued, and Receiver or an unregistration wakes it. Only the queue is guarded by
 * m_queueMutex; the registrations are read and changed without a lock. The queue owns one
 * reference to each response it holds.
 */
#include "Common/SocketManager.h"

#include <algorithm>

#include "Common/SocketClient.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
SocketManager* s_manager = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

SocketManager* SocketManager::getInstance() {
    if (!s_manager) {
        // The client first, so that its dispatch comes before the registry's in every frame and a
        // message reaches its handlers in the frame it is handed over.
        SocketClient* client = SocketClient::getInstance();
        s_manager = new SocketManager();
        client->registerResponseObject(0, callfuncND_selector(SocketManager::Receiver), s_manager);
    }
    return s_manager;
}

bool SocketManager::exists() { return s_manager != nullptr; }

// Empties both lists at once; the object itself goes when the last reference does (a dispatch
// in progress holds one).
void SocketManager::destoryInstance() {
    if (!s_manager) return;
    SocketManager* manager = s_manager;
    // Cleared first, so exists() is already false during the teardown below, and m_destroyed turns
    // later calls on the old object into no-ops.
    s_manager = nullptr;
    manager->m_destroyed = true;
    scheduler()->unscheduleSelector(schedule_selector(SocketManager::dispatchResponseCallbacks), manager);
    manager->m_dispatchPaused = true;
    if (SocketClient::isAlive()) SocketClient::getInstance()->unregisterResponseObject(0, manager);
    manager->clearResponseObjects();
    // The queue is swapped out under the lock and released after it, so no response is destroyed
    // while the mutex is held.
    SocketFifo<SocketResponse*> queued;
    {
        std::lock_guard<std::mutex> lock(manager->m_queueMutex);
        queued.swap(manager->m_queue);
    }
    queued.forEach([](SocketResponse* r) { r->release(); });
    // Gives up the reference from new. During a tick, the one taken by dispatchResponseCallbacks
    // keeps the object alive until that tick ends.
    manager->release();
}

SocketManager::SocketManager() {
    // Scheduled paused, matching m_dispatchPaused's initial true; the first queued response starts
    // it.
    scheduler()->scheduleSelector(schedule_selector(SocketManager::dispatchResponseCallbacks), this, 0.0f, true);
}

SocketManager::~SocketManager() {
    clearResponseObjects();
    m_queue.forEach([](SocketResponse* r) { r->release(); });
    // After destoryInstance the pointer may already name a newer registry, which must not be
    // cleared here.
    if (s_manager == this) s_manager = nullptr;
}

void SocketManager::registerResponseObject(int number, engine::SEL_CallFuncND handler, engine::Ref* owner) {
    if (m_destroyed) return;
    // Numbers are kept in 16 bits, so 65537 would be filed under 1.
    uint16_t proto = static_cast<uint16_t>(number);
    std::vector<SocketCallback*>& list = m_registrations[proto];
    for (SocketCallback* cb : list) {
        // The handler is not part of the comparison: a second registration of the same owner and
        // number is dropped, and the first handler stays.
        if (cb->matches(proto, owner)) {
            engine::log("already registed proto:%d", number);
            return;
        }
    }
    // The list owns the new callback's reference until flush or clearResponseObjects releases it.
    list.push_back(new SocketCallback(proto, handler, owner));
}

void SocketManager::unregisterResponseObject(int number, engine::Ref* owner) {
    if (!owner) return;
    uint16_t proto = static_cast<uint16_t>(number);
    bool cleared = false;
    auto it = m_registrations.find(proto);
    if (it != m_registrations.end()) {
        for (SocketCallback* cb : it->second) {
            if (cb->ownerHandle().raw() == owner) {
                cb->setOwner(nullptr);
                cleared = true;
                break;
            }
        }
    }
    {
        // Responses already queued carry their own copies of the owner, so these must be emptied
        // too, or the handler would still be called after unregistering.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.forEach([&](SocketResponse* r) {
            if (r->getProto() != proto) return;
            for (SocketTarget& t : r->getTargets()) {
                if (t.owner.raw() == owner) {
                    // Emptied in place, not erased, because dispatchFirst may be walking this very
                    // list by index.
                    t.owner.reset();
                    cleared = true;
                    break;
                }
            }
        });
    }
    if (cleared) {
        m_dirty = true;
        // A paused tick would leave the emptied entries lying until the next message; waking it
        // lets flush drop them.
        if (m_dispatchPaused) resumeDispatch();
    }
}

void SocketManager::unregisterAllResponseObjectForTarget(engine::Ref* owner) {
    if (!owner) return;
    bool clearedTarget = false;
    for (auto& entry : m_registrations) {
        for (SocketCallback* cb : entry.second) {
            if (cb->ownerHandle().raw() != owner) continue;
            {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                m_queue.forEach([&](SocketResponse* r) {
                    for (SocketTarget& t : r->getTargets()) {
                        if (t.owner.raw() != owner) continue;
                        t.owner.reset();
                        clearedTarget = true;
                        engine::log("s_socketMgrResponseQueue unregist proto:%d", r->getProto());
                    }
                });
            }
            cb->setOwner(nullptr);
            m_dirty = true;
        }
    }
    // Only an emptied queue target wakes the tick here; emptied registrations alone wait for the
    // next flush.
    if (clearedTarget && m_dispatchPaused) resumeDispatch();
}

// Responses already queued keep their targets, which hold their own owner handle and function, so
// they are still delivered.
void SocketManager::clearResponseObjects() {
    for (auto& entry : m_registrations)
        for (SocketCallback* cb : entry.second) cb->release();
    m_registrations.clear();
}

void SocketManager::reload() {
    if (m_destroyed) return;
    SocketClient::getInstance()->registerResponseObject(0, callfuncND_selector(SocketManager::Receiver), this);
}

void SocketManager::Receiver(engine::Node*, void* data) {
    SocketResponse* response = static_cast<SocketResponse*>(data);
    if (!response || m_destroyed) return;
    uint16_t number = response->readProto();
    if (number == 0) return;
    SocketTargets& targets = response->getTargets();
    targets.clear();
    if (SocketRequest* request = response->getRequest()) request->clearReceiver();
    auto it = m_registrations.find(number);
    if (it != m_registrations.end()) {
        for (SocketCallback* cb : it->second) {
            // Targets are fixed on arrival: an owner that registers later does not get this
            // message, even if it is still queued.
            if (cb->getOwner())
                targets.push_back(SocketTarget{cb->ownerHandle(), cb->getFunc()});
            else
                m_dirty = true;
        }
    }
    bool waiting;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // With no live owner the response is neither retained nor queued, and the message ends
        // here.
        if (!targets.empty()) {
            response->retain();
            m_queue.push_back(response);
        }
        waiting = !m_queue.empty();
    }
    if (waiting) resumeDispatch();
}

// Cheap unless something was unregistered, or seen gone, since the last walk.
void SocketManager::flush() {
    engine::log("flush");
    if (!m_dirty || m_dispatching) return;  // a flush asked for by a handler waits for the next tick
    m_dirty = false;
    ++m_flushWalks;
    for (auto it = m_registrations.begin(); it != m_registrations.end();) {
        std::vector<SocketCallback*>& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](SocketCallback* cb) {
                                      // remove_if tests each element exactly once, so each dropped
                                      // callback is released once.
                                      if (cb->getOwner()) return false;
                                      cb->release();
                                      return true;
                                  }),
                   list.end());
        it = list.empty() ? m_registrations.erase(it) : std::next(it);
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.removeIf([](SocketResponse* r) {
        SocketTargets& targets = r->getTargets();
        // A response with three targets of which two are gone stays queued with one; when the last
        // is gone too, it leaves the queue and loses the queue's reference.
        targets.removeIf([](const SocketTarget& t) { return !t.owner.alive(); });
        if (!targets.empty()) return false;
        r->release();
        return true;
    });
}

void SocketManager::dispatchResponseCallbacks(float) {
    if (m_destroyed) return;
    retain();  // a handler may destroy the registry
    // Must come before m_dispatching is set, since flush returns at once while that flag is true.
    flush();
    m_dispatching = true;
    engine::Clock* clock = engine::Clock::get();
    // One stamp for the tick: the budget covers the handlers and the popping and freeing of what
    // they handled.
    const double start = clock->now();
    SocketBudget budget(start, kFrameBudget);
    double now = start;
    bool more;
    for (;;) {
        bool stopped = dispatchFirst(budget);
        now = clock->now();
        {
            // Looked up again after every response, because handlers can empty the queue or
            // destroy the registry.
            std::lock_guard<std::mutex> lock(m_queueMutex);
            more = !m_queue.empty();
        }
        if (stopped || m_destroyed || !more || !budget.roomForAnother(now)) break;
    }
    m_dispatching = false;
    double total = budget.elapsed(now);
    if (total > kSlowTick) engine::log("once dispaching total cost time too long :%f", total);
    // If the budget ended the loop with responses left, the tick stays scheduled and goes on next
    // frame.
    if (!m_destroyed && !more) pauseDispatch();
    // May delete this object, so no member may be touched after it.
    release();
}

// Calls the first response's targets in order while the budget lasts; the targets not reached
// stay for the next tick (the response stays first). A target found empty (unregistered or gone
// since the flush) is skipped with a log line.
bool SocketManager::dispatchFirst(SocketBudget& budget) {
    engine::Clock* clock = engine::Clock::get();
    double stamp = clock->now();
    SocketResponse* response;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_queue.empty()) return false;
        response = m_queue.front();
        // A second reference for the walk: a handler that destroys the registry makes the queue
        // drop its own.
        response->retain();
    }
    SocketTargets& targets = response->getTargets();
    const size_t count = targets.size();
    const uint16_t number = response->getProto();
    size_t walked = 0;
    bool stopped = false;
    for (; walked < count && walked < targets.size() && !m_destroyed; ++walked) {
        // A copy, so the call does not depend on the list entry, which the handler may empty by
        // unregistering.
        SocketTarget target = targets[walked];
        engine::Ref* owner = target.owner.get();
        if (!owner || !target.handler) {
            engine::log(" fail to dispatch proto %d", number);
            m_dirty = true;
            continue;
        }
        SerBuffer* body = response->getBuffer();
        // All targets share one body; rewinding lets each handler read from the start, and
        // clearing the flag ties a short read to the handler that caused it.
        body->SetReadPos(0);
        body->ClearShortRead();
        double from = clock->now();
        (owner->*target.handler)(dispatcherNode(), response);
        double to = clock->now();
        budget.handlerRan(from, to);
        if (body->ShortRead())
            engine::log("proto %d: the reply (%u bytes) ended before a handler had read it all", number, body->Size());
        // Measured from the end of the previous handler, or from entry for the first, so the work
        // between calls counts too. The log threshold is 1/18 s, about 56 ms.
        double cost = to - stamp;
        stamp = to;
        if (cost >= kSlowCall) engine::log("one dispach cost time too long :%f", cost);
        if (budget.reached(to)) {
            // The break skips the loop's own increment, so the target just served is counted here.
            // With five targets and the budget reached after the third, walked becomes 3, two are
            // left, and the first three are erased below.
            ++walked;
            stopped = true;
            break;
        }
    }
    size_t left = count - std::min(walked, count);
    if (left != 0 && !m_destroyed) {
        engine::log("one proto:%d send left:%lu,total:%lu,deleting,left will be send next tick", number,
                    static_cast<unsigned long>(left), static_cast<unsigned long>(count));
        // Served targets are removed so that the next tick starts at the first one not reached and
        // calls nobody twice.
        targets.eraseFirst(std::min(walked, targets.size()));
    } else {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // If a handler destroyed the registry, the queue is already empty and its reference
        // released; the check prevents a second release.
        if (!m_queue.empty() && m_queue.front() == response) {
            m_queue.pop_front();
            response->release();
        }
    }
    response->release();
    return stopped;
}

size_t SocketManager::queuedResponses() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

size_t SocketManager::registrationCount() const {
    size_t n = 0;
    // Includes entries already unregistered but not yet flushed, unlike registeredNumbers, which
    // wants a live owner.
    for (const auto& entry : m_registrations) n += entry.second.size();
    return n;
}

std::vector<uint16_t> SocketManager::registeredNumbers() const {
    std::vector<uint16_t> numbers;
    for (const auto& entry : m_registrations)
        for (const SocketCallback* cb : entry.second)
            if (cb->ownerHandle().alive()) {
                numbers.push_back(entry.first);
                // One live owner is enough, so each number appears once, in the map's ascending
                // order.
                break;
            }
    return numbers;
}

void SocketManager::pauseDispatch() {
    // The flag must change together with the scheduler's state, as the unregister methods rely on
    // it to decide whether to wake the tick.
    m_dispatchPaused = true;
    scheduler()->pauseTarget(this);
}

void SocketManager::resumeDispatch() {
    m_dispatchPaused = false;
    SocketClient::resumeTimer(this, schedule_selector(SocketManager::dispatchResponseCallbacks));
}
