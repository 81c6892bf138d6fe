#include "Common/Dispacher.h"

#include "engine/Log.h"

namespace {

// Present and still referenced; a count of 0 means the owner is being destroyed right now.
bool ownerLive(const sDispach& s) {
    engine::Ref* o = s.owner.get();
    return o && o->getReferenceCount() > 0;
}

// A subscription of this owner. A dead owner's entry never matches, even when a new object now
// lives at its address; it is dropped at the next dispatch.
bool sameOwner(const sDispach& s, const engine::Ref* owner) {
    return s.owner.raw() == owner && (!owner || s.owner.alive());
}

}  // namespace

// Appends a subscription (duplicates are kept and each is delivered). A type outside 1..255 is
// refused: false, nothing stored.
bool Dispacher::registerDelegate(engine::Ref* owner, SEL_DispachHandler handler, int type) {
    if (!validType(type)) return false;
    engine::log("registerDelegate %d", type);
    sDispach s;
    s.owner = engine::WeakRef<engine::Ref>(owner);
    s.handler = handler;
    s.type = type;
    m_subscriptions.push_back(s);
    return true;
}

// A type above 0 removes the owner's first subscription of that type. A type of 0 or below removes
// every subscription of the owner and every one without an owner. Either logs when nothing of the
// owner's was found.
void Dispacher::unregisterDelegate(engine::Ref* owner, int type) {
    bool found = false;
    if (type > 0) {
        for (auto it = m_subscriptions.begin(); it != m_subscriptions.end(); ++it) {
            if (it->type == type && sameOwner(*it, owner)) {
                m_subscriptions.erase(it);
                found = true;
                break;
            }
        }
    } else {
        std::vector<sDispach> kept;
        kept.reserve(m_subscriptions.size());
        for (auto& s : m_subscriptions) {
            bool mine = sameOwner(s, owner);
            found = found || mine;
            if (!mine && s.owner.raw()) kept.push_back(s);
        }
        m_subscriptions.swap(kept);
    }
    if (!found) engine::log("unregister delegate failed while trying to unregist type :%d!", type);
}

// Copies the live subscriptions of the type, in order, to out; subscriptions whose owner is gone
// (of any type) are dropped with a log line. A type outside 1..255 gives nothing.
void Dispacher::getDelegateTarget(std::vector<sDispach>& out, int type) {
    if (!validType(type)) return;
    std::vector<sDispach> kept;
    kept.reserve(m_subscriptions.size());
    for (auto& s : m_subscriptions) {
        if (!ownerLive(s)) {
            engine::log(" auto delegate deleted type:%d", s.type);
            continue;
        }
        if (s.type == type) out.push_back(s);
        kept.push_back(s);
    }
    m_subscriptions.swap(kept);
}

// Calls every live subscriber of the type in subscription order; true when one was called.
// The targets are collected first, so a handler may register or unregister (itself included) or
// even clear the dispatcher: nothing of this object is touched once the handlers run. Every
// handler starts at the read position the caller left, whatever the previous one read; a null
// buffer is passed on as null. An owner destroyed by an earlier handler is skipped.
bool Dispacher::dispach(int type, SerBuffer* buffer) {
    std::vector<sDispach> targets;
    getDelegateTarget(targets, type);
    const int32_t start = buffer ? buffer->GetReadPos() : 0;
    bool called = false;
    for (const sDispach& t : targets) {
        if (!t.handler || !ownerLive(t)) continue;
        if (buffer) buffer->SetReadPos(start);
        (t.owner.get()->*t.handler)(type, buffer);
        called = true;
    }
    return called;
}
