// Reference-counted base object of the engine, with weak handles that report a dead object.
#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Base of every engine object. Starts with one reference; release() to 0 deletes.
// The count is atomic so that requests and responses may be released on the socket threads.
class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    // Hands one reference to the autorelease pool, released at the end of the frame.
    Ref* autorelease();
    int getReferenceCount() const { return m_refCount.load(std::memory_order_relaxed); }

    // Liveness token shared with weak handles; created on first request.
    std::shared_ptr<std::atomic<bool>> aliveToken() const;

    // Number of Ref objects alive in the process (tests count leaks with it).
    static long liveObjectCount();

private:
    std::atomic<int> m_refCount{1};
    mutable std::shared_ptr<std::atomic<bool>> m_alive;
};

// A non-owning handle that knows when its object has been destroyed.
// Only safe to dereference on the main thread while alive() is true.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* obj) : m_obj(obj), m_alive(obj ? obj->aliveToken() : nullptr) {}
    bool alive() const { return m_obj && m_alive && m_alive->load(std::memory_order_acquire); }
    T* get() const { return alive() ? m_obj : nullptr; }
    T* raw() const { return m_obj; }  // for identity comparison only; never dereference
    void reset() { m_obj = nullptr; m_alive.reset(); }
    explicit operator bool() const { return alive(); }

private:
    T* m_obj = nullptr;
    std::shared_ptr<std::atomic<bool>> m_alive;
};

// Holds one reference for a scope: keeps an object alive through calls that may release it.
class RetainScope {
public:
    explicit RetainScope(Ref* obj) : m_obj(obj) {
        if (m_obj) m_obj->retain();
    }
    ~RetainScope() {
        if (m_obj) m_obj->release();
    }
    RetainScope(const RetainScope&) = delete;
    RetainScope& operator=(const RetainScope&) = delete;

private:
    Ref* m_obj;
};

// Helpers in the engine's style.
template <class T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}
template <class T>
inline void safeRetain(T* p) {
    if (p) p->retain();
}
// Points slot at value, holding one reference on it and dropping the one on the old object
// (value first, so assigning an object to its own slot keeps it alive).
template <class T>
inline void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}
// Hands a new object to the pool and returns it: the tail of a create() factory.
template <class T>
inline T* autoreleased(T* p) {
    p->autorelease();
    return p;
}
// The same after an init step: a failed init deletes the object and gives none.
template <class T>
inline T* autoreleasedIfInit(T* p, bool initialised) {
    if (initialised) return autoreleased(p);
    delete p;
    return nullptr;
}

}  // namespace engine

// The create() factory of the engine's style: construct, init(), autorelease; none when init fails.
#define ENGINE_CREATE_FUNC(T)            \
    static T* create() {                 \
        T* obj = new T();                \
        if (obj->init()) {               \
            obj->autorelease();          \
            return obj;                  \
        }                                \
        delete obj;                      \
        return nullptr;                  \
    }
