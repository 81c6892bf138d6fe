// The queue of calls posted from any thread to run on the main thread at the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Rules: calls run in arrival order; calls posted while the queue drains run at the next drain;
// the lock is not held while a call runs; a nested drain (from inside a call) is refused.
class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    // Thread-safe.
    void post(std::function<void()> call);
    // Keeps a counted reference to target until the call has run (or the queue is cleared),
    // so the target is alive when the call runs even if everything else let it go.
    void postFor(Ref* target, std::function<void()> call);
    // The same, but the queue takes over one reference the caller holds instead of adding one: a
    // worker that made or holds an object hands it to the main thread, which releases it after the
    // call (or when the queue is cleared), so the last release never happens on the worker.
    void postAdopt(Ref* target, std::function<void()> call);

    // Main thread only: runs the calls queued so far. Returns how many ran; -1 when nested.
    int drain();
    size_t pending() const;
    // Drops every queued call (their targets are released); used between tests.
    void clear();

    // Marks the calling thread as the main thread (the director does so when it starts).
    static void setMainThread();
    static bool isMainThread();

private:
    struct Entry {
        Ref* target = nullptr;
        std::function<void()> call;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_queue;
    bool m_draining = false;
};

}  // namespace engine
