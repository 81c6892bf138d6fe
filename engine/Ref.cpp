/*
 * Counts references and live objects with atomics, deletes an object when its last reference goes,
 * and tells weak handles of its death through a shared flag.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::atomic<long> g_liveRefs{0};
}

Ref::Ref() { g_liveRefs.fetch_add(1, std::memory_order_relaxed); }

Ref::~Ref() {
    if (m_alive) m_alive->store(false, std::memory_order_release);
    g_liveRefs.fetch_sub(1, std::memory_order_relaxed);
}

void Ref::retain() { m_refCount.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
    // The old value decides, so just one thread can see 1 and delete. Acquire-release ordering
    // makes the other threads' earlier writes visible to the destructor.
    int before = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    if (before <= 0) {
        engineAssertFailed("reference count below zero", __FILE__, __LINE__);
        return;
    }
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

std::shared_ptr<std::atomic<bool>> Ref::aliveToken() const {
    if (!m_alive) m_alive = std::make_shared<std::atomic<bool>>(true);
    return m_alive;
}

long Ref::liveObjectCount() { return g_liveRefs.load(std::memory_order_relaxed); }

}  // namespace engine
