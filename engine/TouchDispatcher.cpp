/*
 * Keeps two sorted handler lists, targeted and standard, and walks them for each injected touch.
 * The inject calls maintain the list of touches that are down and then pass the touch to dispatch,
 * which sets m_locked for the length of the walk. While that flag is set, the public calls that
 * change handlers only append to m_pending; the queue is replayed through apply once the lock is
 * off. A handler's claimed list links a touch's began to its later phases, so a claim has to be
 * gone before the touch is freed.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Set.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace engine {

namespace {
// Returned by getPriority for a delegate that is not registered. A handler could be registered
// with this same number, so isRegistered is the call that tells the two cases apart.
constexpr int kNoPriority = 0x7fffffff;
}

TouchDispatcher::TouchDispatcher() : m_touchSet(new Set()) {}

TouchDispatcher::~TouchDispatcher() {
    reset();
    m_touchSet->release();
}

// The cross-cast gives null for a delegate that is not also a Ref. Such a delegate is not
// retained, so its owner must keep it alive for as long as it is registered.
void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    Ref* ref = dynamic_cast<Ref*>(delegate);
    if (m_locked) {
        // The queue holds its own reference, because the caller may drop the last other one before
        // the walk ends and the add is applied.
        safeRetain(ref);
        m_pending.push_back(PendingOp{OpKind::AddTargeted, delegate, ref, priority, swallowsTouches});
        return;
    }
    addHandler(m_targeted, delegate, ref, priority, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Ref* ref = dynamic_cast<Ref*>(delegate);
    if (m_locked) {
        safeRetain(ref);
        m_pending.push_back(PendingOp{OpKind::AddStandard, delegate, ref, priority, false});
        return;
    }
    addHandler(m_standard, delegate, ref, priority, false);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        m_pending.push_back(PendingOp{OpKind::Remove, delegate, nullptr, 0, false});
        return;
    }
    removeHandler(delegate);
}

void TouchDispatcher::removeAllDelegates() {
    if (m_locked) {
        m_pending.push_back(PendingOp{OpKind::RemoveAll, nullptr, nullptr, 0, false});
        return;
    }
    clearHandlers();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        m_pending.push_back(PendingOp{OpKind::SetPriority, delegate, nullptr, priority, false});
        return;
    }
    // Handlers are reordered by changing the number and sorting again. The stamp is left alone, so
    // a handler moved to priority 5 takes its place among the others at 5 by its original
    // registration time.
    Handler* h = findHandler(delegate);
    if (!h || h->priority == priority) return;
    h->priority = priority;
    sortHandlers(m_targeted);
    sortHandlers(m_standard);
}

void TouchDispatcher::setSwallowsTouches(bool swallows, TouchDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        m_pending.push_back(PendingOp{OpKind::SetSwallows, delegate, nullptr, 0, swallows});
        return;
    }
    if (Handler* h = findHandler(delegate)) h->swallows = swallows;
}

// Must run with m_locked off: setPriority and setSwallowsTouches are called again here and would
// otherwise put the operation straight back in the queue.
void TouchDispatcher::apply(const PendingOp& op) {
    switch (op.kind) {
        case OpKind::AddTargeted:
            addHandler(m_targeted, op.delegate, op.ref, op.priority, op.flag);
            // addHandler has taken its own reference by now, so the queue's one is given back. If
            // the add was refused as a duplicate, this release still balances the retain made when
            // it was queued.
            if (op.ref) op.ref->release();
            break;
        case OpKind::AddStandard:
            addHandler(m_standard, op.delegate, op.ref, op.priority, false);
            if (op.ref) op.ref->release();
            break;
        case OpKind::Remove:
            removeHandler(op.delegate);
            break;
        case OpKind::RemoveAll:
            clearHandlers();
            break;
        case OpKind::SetPriority:
            setPriority(op.priority, op.delegate);
            break;
        case OpKind::SetSwallows:
            setSwallowsTouches(op.flag, op.delegate);
            break;
    }
}

// A delegate registers once (targeted or standard); a second registration is logged and ignored.
void TouchDispatcher::addHandler(std::vector<Handler*>& list, TouchDelegate* delegate, Ref* ref, int priority,
                                 bool swallows) {
    // Looks through both lists, so a targeted delegate cannot be added as a standard one as well.
    // The first registration keeps its priority and swallow flag.
    if (findHandler(delegate)) {
        log("TouchDispatcher: delegate already registered; switch its touches off before registering again");
        return;
    }
    Handler* h = new Handler();
    h->delegate = delegate;
    h->ref = ref;
    h->priority = priority;
    h->swallows = swallows;
    // Stamps only grow and are never shared, which gives sortHandlers a definite order for equal
    // priorities.
    h->stamp = m_nextStamp++;
    safeRetain(ref);
    list.push_back(h);
    sortHandlers(list);
}

void TouchDispatcher::removeHandler(TouchDelegate* delegate) {
    for (auto* list : {&m_targeted, &m_standard}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->delegate != delegate) continue;
            Handler* h = *it;
            // The entry leaves the list before the release, since the release may destroy the
            // delegate, and a destructor that calls back into the dispatcher must not find a
            // half-removed handler.
            list->erase(it);
            safeRelease(h->ref);
            delete h;
            return;
        }
    }
}

void TouchDispatcher::clearHandlers() {
    // Both lists are emptied before the first release, for the same reason as in removeHandler: a
    // delegate's destructor may call back in and would then find nothing registered.
    std::vector<Handler*> all;
    all.swap(m_targeted);
    all.insert(all.end(), m_standard.begin(), m_standard.end());
    m_standard.clear();
    for (Handler* h : all) {
        safeRelease(h->ref);
        delete h;
    }
}

// Lower priority first; among equals the later registration first.
void TouchDispatcher::sortHandlers(std::vector<Handler*>& list) {
    // With (priority 0, stamp 1), (0, 2) and (-1, 3) the order becomes stamps 3, 2, 1. As stamps
    // differ, no two handlers compare equal, and it does not matter that std::sort is not stable.
    std::sort(list.begin(), list.end(), [](const Handler* a, const Handler* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->stamp > b->stamp;
    });
}

TouchDispatcher::Handler* TouchDispatcher::findHandler(const TouchDelegate* delegate) const {
    for (const auto* list : {&m_targeted, &m_standard})
        for (Handler* h : *list)
            if (h->delegate == delegate) return h;
    return nullptr;
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const { return findHandler(delegate) != nullptr; }

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    Handler* h = findHandler(delegate);
    return h ? h->priority : kNoPriority;
}

bool TouchDispatcher::swallowsTouches(const TouchDelegate* delegate) const {
    Handler* h = findHandler(delegate);
    return h && h->swallows;
}

std::vector<TouchDelegate*> TouchDispatcher::getTargetedDelegates() const {
    std::vector<TouchDelegate*> out;
    for (Handler* h : m_targeted) out.push_back(h->delegate);
    return out;
}

std::vector<TouchDelegate*> TouchDispatcher::getStandardDelegates() const {
    std::vector<TouchDelegate*> out;
    for (Handler* h : m_standard) out.push_back(h->delegate);
    return out;
}

// The lists do not change during the walk (changes queue up), and registered delegates are retained,
// so every handler of the walk is alive; queued changes are applied in order afterwards.
void TouchDispatcher::dispatch(Phase phase, Touch* touch) {
    // With dispatching switched off no handler is called, yet the inject functions still add, move
    // and remove touches in the active list.
    if (!m_dispatchEvents) return;
    if (m_locked) {
        log("TouchDispatcher: touch injected during a dispatch ignored");
        return;
    }
    m_locked = true;
    // The walk needs a reference of its own, because a handler can end this touch from inside its
    // callback and so release the one held by the active list.
    touch->retain();
    bool swallowed = false;
    for (Handler* h : m_targeted) {
        if (phase == Phase::Began) {
            // A refusal skips the swallow test below, so a swallowing handler blocks others only
            // for touches it has claimed.
            if (!h->delegate->ccTouchBegan(touch, &m_event)) continue;
            h->claimed.push_back(touch);
        } else {
            auto it = std::find(h->claimed.begin(), h->claimed.end(), touch);
            if (it == h->claimed.end()) continue;
            if (phase == Phase::Moved) {
                h->delegate->ccTouchMoved(touch, &m_event);
            } else {
                h->claimed.erase(it);
                if (phase == Phase::Ended)
                    h->delegate->ccTouchEnded(touch, &m_event);
                else
                    h->delegate->ccTouchCancelled(touch, &m_event);
            }
        }
        // Tested on every phase, not just began. If A at priority 0 claims and swallows, B at
        // priority 1 never gets the began, and the moves and the end stop at A too.
        if (h->swallows) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed && !m_standard.empty()) {
        // Standard handlers receive a set, but it carries only the one touch being dispatched. The
        // same set object is reused and emptied after the walk, so a handler must not keep it to
        // read later.
        m_touchSet->addObject(touch);
        for (Handler* h : m_standard) {
            switch (phase) {
                case Phase::Began: h->delegate->ccTouchesBegan(m_touchSet, &m_event); break;
                case Phase::Moved: h->delegate->ccTouchesMoved(m_touchSet, &m_event); break;
                case Phase::Ended: h->delegate->ccTouchesEnded(m_touchSet, &m_event); break;
                case Phase::Cancelled: h->delegate->ccTouchesCancelled(m_touchSet, &m_event); break;
            }
        }
        m_touchSet->removeAllObjects();
    }
    // A swallowing handler may have cut the walk short before a later one that also holds a claim.
    // This happens if A and B both claimed and A was set to swallow afterwards: the end stops at
    // A. B's entry is removed here without a call, or it would point to a freed touch.
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (Handler* h : m_targeted) {
            auto it = std::find(h->claimed.begin(), h->claimed.end(), touch);
            if (it != h->claimed.end()) h->claimed.erase(it);
        }
    }
    m_locked = false;
    // The queue is moved to a local first. Applying an operation can release a delegate whose
    // destructor calls the dispatcher again; with the lock off that call acts at once and leaves
    // this loop's vector alone.
    std::vector<PendingOp> ops;
    ops.swap(m_pending);
    for (const PendingOp& op : ops) apply(op);
    touch->release();
}

Touch* TouchDispatcher::getTouch(int id) const {
    for (Touch* t : m_touches)
        if (t->getID() == id) return t;
    return nullptr;
}

void TouchDispatcher::endTouch(Touch* touch) {
    auto it = std::find(m_touches.begin(), m_touches.end(), touch);
    if (it != m_touches.end()) {
        m_touches.erase(it);
        touch->release();
    }
}

void TouchDispatcher::injectTouchBegan(int id, const Point& location) {
    if (Touch* old = getTouch(id)) {
        log("TouchDispatcher: touch %d began while down; the old touch is cancelled", id);
        // Goes through the normal cancel path, so handlers that claimed the old touch are told
        // before the new one takes over the id. This keeps ids unique in m_touches, which getTouch
        // depends on.
        injectTouchCancelled(id, old->getLocation());
    }
    Touch* touch = new Touch(id, location);
    // The list takes over the reference from new; endTouch or reset gives it back. Adding comes
    // before the dispatch so that a handler can already find the touch with getTouch in its began.
    m_touches.push_back(touch);
    dispatch(Phase::Began, touch);
}

void TouchDispatcher::injectTouchMoved(int id, const Point& location) {
    Touch* touch = getTouch(id);
    if (!touch) {
        log("TouchDispatcher: move of touch %d that is not down ignored", id);
        return;
    }
    touch->moveTo(location);
    dispatch(Phase::Moved, touch);
}

// The touch leaves the active list before its last dispatch, so a handler sees it gone.
void TouchDispatcher::finishTouch(int id, const Point& location, bool cancelled) {
    Touch* touch = getTouch(id);
    if (!touch) {
        log("TouchDispatcher: %s of touch %d that is not down ignored", cancelled ? "cancel" : "end", id);
        return;
    }
    // An end at the current location leaves the previous one alone, so the last delta survives.
    // After a move from (0,0) to (10,0), ending at (10,0) still reports a delta of (10,0); an
    // unconditional moveTo would make it zero.
    if (touch->getLocation() != location) touch->moveTo(location);
    // endTouch releases the list's reference, so this one keeps the touch alive through its last
    // dispatch.
    touch->retain();
    endTouch(touch);
    dispatch(cancelled ? Phase::Cancelled : Phase::Ended, touch);
    touch->release();
}

void TouchDispatcher::injectTouchEnded(int id, const Point& location) { finishTouch(id, location, false); }

void TouchDispatcher::injectTouchCancelled(int id, const Point& location) { finishTouch(id, location, true); }

void TouchDispatcher::injectTap(int id, const Point& location) {
    injectTouchBegan(id, location);
    injectTouchEnded(id, location);
}

void TouchDispatcher::cancelAllTouches() {
    // finishTouch removes the touch from the list before dispatching, so each pass takes the front
    // one off even when dispatching is switched off.
    while (!m_touches.empty()) {
        Touch* t = m_touches.front();
        injectTouchCancelled(t->getID(), t->getLocation());
    }
}

void TouchDispatcher::reset() {
    // Only queued adds carry a reference; for the other kinds ref is null. No cancelled calls are
    // made for the touches dropped below, and dispatching is switched on again.
    for (const PendingOp& op : m_pending)
        if (op.ref) op.ref->release();
    m_pending.clear();
    clearHandlers();
    for (Touch* t : m_touches) t->release();
    m_touches.clear();
    m_dispatchEvents = true;
}

}  // namespace engine
