// The local dispatcher: screens subscribe to a data manager's own event types (1 to 255).
#pragma once

#include <vector>

#include "Common/SerBuffer.h"
#include "engine/Ref.h"

// A subscriber's handler: a member function of the owner taking the event type and the buffer.
typedef void (engine::Ref::*SEL_DispachHandler)(int, SerBuffer*);
#define dispach_selector(_SELECTOR) static_cast<SEL_DispachHandler>(&_SELECTOR)

// One subscription; the owner is held weakly, so a destroyed owner is seen without touching it.
struct sDispach {
    engine::WeakRef<engine::Ref> owner;
    SEL_DispachHandler handler = nullptr;
    int type = 0;
};

// An ordered list of subscriptions by event type; main thread only.
class Dispacher {
public:
    static constexpr int kMinType = 1;
    static constexpr int kMaxType = 255;

    Dispacher() = default;
    Dispacher(const Dispacher&) = delete;
    Dispacher& operator=(const Dispacher&) = delete;

    bool registerDelegate(engine::Ref* owner, SEL_DispachHandler handler, int type);
    void unregisterDelegate(engine::Ref* owner, int type);
    void getDelegateTarget(std::vector<sDispach>& out, int type);
    bool dispach(int type, SerBuffer* buffer);

    size_t size() const { return m_subscriptions.size(); }

private:
    static bool validType(int type) { return type >= kMinType && type <= kMaxType; }
    std::vector<sDispach> m_subscriptions;
};
