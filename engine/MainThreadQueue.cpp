/*
 * Collects calls from any thread and runs them in batches on the thread that drains. Each entry
 * may own one reference to a target, which drain releases after the call and clear releases
 * without running it. The mutex guards the queue alone; the draining flag relies on drain staying
 * on the main thread.
 */
#include "engine/MainThreadQueue.h"

#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {
std::thread::id g_mainThread = std::this_thread::get_id();
}

MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue* q = new MainThreadQueue();  // kept for threads that post during exit
    return q;
}

void MainThreadQueue::setMainThread() { g_mainThread = std::this_thread::get_id(); }

bool MainThreadQueue::isMainThread() { return std::this_thread::get_id() == g_mainThread; }

void MainThreadQueue::post(std::function<void()> call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(Entry{nullptr, std::move(call)});
}

void MainThreadQueue::postFor(Ref* target, std::function<void()> call) {
    if (target) target->retain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(Entry{target, std::move(call)});
}

void MainThreadQueue::postAdopt(Ref* target, std::function<void()> call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(Entry{target, std::move(call)});
}

int MainThreadQueue::drain() {
    if (m_draining) {
        log("MainThreadQueue: nested drain refused; post the call instead");
        return -1;
    }
    std::vector<Entry> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping the queue out lets calls post more work without deadlock; that work waits for
        // the next drain.
        batch.swap(m_queue);
    }
    m_draining = true;
    int ran = 0;
    for (Entry& e : batch) {
        if (e.call) e.call();
        ++ran;
        if (e.target) e.target->release();
    }
    m_draining = false;
    return ran;
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size();
}

void MainThreadQueue::clear() {
    std::vector<Entry> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_queue);
    }
    // Released outside the lock, since a target's destructor may post.
    for (Entry& e : batch)
        if (e.target) e.target->release();
}

}  // namespace engine
