/*
 * Drives callbacks in a mark-and-sweep fashion: scheduling adds heap entries found through
 * m_targets, unscheduling only marks them dead, and compact frees them once no pass is running.
 * That split lets a callback remove any timer, even its own, while update still walks the lists by
 * index. Pass numbers stamped on timers and updates keep those made in the current frame from
 * running in it. Targets are not retained, so a weak reference in the target's entry is tested
 * before a callback is made.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
// Sums of frame deltas drift below the interval (60 x 1/60 < 1); this much short still counts as reached.
constexpr double kReachTolerance = 1e-6;
}  // namespace

// An entry can be gone from m_targets while m_timerOrder or m_toCheck still holds it (a retired
// one whose address was reused), and the same entry can sit in several of them. So the pointers
// are gathered from all three, and sort plus unique has each deleted once.
Scheduler::~Scheduler() {
    std::vector<TargetEntry*> entries;
    for (auto& kv : m_targets) entries.push_back(kv.second);
    entries.insert(entries.end(), m_timerOrder.begin(), m_timerOrder.end());
    entries.insert(entries.end(), m_toCheck.begin(), m_toCheck.end());
    entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    for (TargetEntry* e : entries) {
        for (Timer* t : e->timers) delete t;
        delete e;
    }
    // These two lists own the updates; the pointer in TargetEntry is only borrowed, so the loop
    // above does not delete it.
    for (UpdateEntry* u : m_updates) delete u;
    for (UpdateEntry* u : m_updatesToAdd) delete u;
}

// The live entry of a target; an entry whose target died unnoticed is retired and not returned.
Scheduler::TargetEntry* Scheduler::findEntry(Ref* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    TargetEntry* e = it->second;
    if (!e->weak.alive()) {
        // Retiring only marks and queues. The entry stays allocated, and in the map, until compact
        // or entryFor takes it out, so a running pass can still hold it.
        const_cast<Scheduler*>(this)->killEntry(e);
        return nullptr;
    }
    return e;
}

Scheduler::TargetEntry* Scheduler::entryFor(Ref* target, bool paused) {
    if (TargetEntry* e = findEntry(target)) return e;
    auto it = m_targets.find(target);
    // Not lost by leaving the map: findEntry has just retired it, so it waits in m_toCheck for
    // compact to delete it.
    if (it != m_targets.end()) m_targets.erase(it);  // retired entry of a dead object at this address
    TargetEntry* e = new TargetEntry();
    e->target = target;
    e->weak = WeakRef<Ref>(target);
    e->paused = paused;
    m_targets[target] = e;
    return e;
}

Scheduler::Timer* Scheduler::findTimer(TargetEntry* e, SEL_SCHEDULE selector, const std::string* key) const {
    for (Timer* t : e->timers) {
        // A selector unscheduled and scheduled again within one pass gets a new Timer; the dead
        // one is not revived.
        if (t->dead) continue;
        if (key ? (!t->selector && t->key == *key) : (t->selector == selector)) return t;
    }
    return nullptr;
}

// A known (target, selector) only gets the new interval; its elapsed time, repeat and delay stay.
void Scheduler::addTimer(Ref* target, SEL_SCHEDULE selector, Callback callback, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    if (!target || (!selector && !callback)) {
        log("Scheduler: schedule without a target or a callback is ignored");
        return;
    }
    TargetEntry* e = entryFor(target, paused);
    if (Timer* t = findTimer(e, selector, selector ? nullptr : &key)) {
        if (t->interval != interval)
            log("Scheduler: already scheduled; interval changed from %.4f to %.4f", t->interval, interval);
        t->interval = interval;
        return;
    }
    Timer* t = new Timer();
    t->selector = selector;
    t->callback = std::move(callback);
    if (!selector) t->key = key;
    t->interval = interval < 0.0f ? 0.0f : interval;
    t->repeat = repeat;
    t->delay = delay < 0.0f ? 0.0f : delay;
    // A timer made between passes 5 and 6 carries 5 and may run in pass 6; one made after
    // beginFrame opened 6 carries 6 and waits for 7.
    t->stamp = m_pass;
    if (e->inTimerOrder && std::all_of(e->timers.begin(), e->timers.end(), [](const Timer* x) { return x->dead; })) {
        // Its timers were all unscheduled during this pass: it loses its place as it would have
        // between passes. The slot is left empty so that the pass walking the order is not moved.
        std::replace(m_timerOrder.begin(), m_timerOrder.end(), e, static_cast<TargetEntry*>(nullptr));
        e->inTimerOrder = false;
        m_dirty = true;
    }
    e->timers.push_back(t);
    if (!e->inTimerOrder) {
        e->inTimerOrder = true;
        m_timerOrder.push_back(e);
    }
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                                 bool paused) {
    addTimer(target, selector, Callback(), std::string(), interval, repeat, delay, paused);
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    addTimer(target, selector, Callback(), std::string(), interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!callback) {
        log("Scheduler: schedule without a callback is ignored");
        return;
    }
    addTimer(target, nullptr, std::move(callback), key, interval, repeat, delay, paused);
}

// The timer stays allocated, so a callback that kills its own timer can still finish. The
// queuedForCheck flag puts the entry in m_toCheck once; a second copy would make compact delete it
// twice.
void Scheduler::killTimer(TargetEntry* e, Timer* t) {
    t->dead = true;
    m_dirty = true;
    if (!e->queuedForCheck) {
        e->queuedForCheck = true;
        m_toCheck.push_back(e);
    }
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    if (!target || !selector) return;
    TargetEntry* e = findEntry(target);
    if (!e) return;
    if (Timer* t = findTimer(e, selector, nullptr)) killTimer(e, t);
    // Inside a pass the sweep waits for the end of update, because it could free the timer whose
    // callback is running.
    if (!m_updating) compact();
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (!target) return;
    TargetEntry* e = findEntry(target);
    if (!e) return;
    if (Timer* t = findTimer(e, nullptr, &key)) killTimer(e, t);
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    TargetEntry* e = target ? findEntry(target) : nullptr;
    return e && findTimer(e, selector, nullptr);
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const {
    TargetEntry* e = target ? findEntry(target) : nullptr;
    return e && findTimer(e, nullptr, &key);
}

void Scheduler::insertUpdateSorted(UpdateEntry* u) {
    // upper_bound goes past equal priorities, so the earlier one runs first: 0 inserted into -1,
    // 0, 0, 5 lands just before the 5.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), u->priority,
                                [](int p, const UpdateEntry* other) { return p < other->priority; });
    m_updates.insert(pos, u);
}

// A target has one update; scheduling it again keeps the first.
void Scheduler::addUpdate(Ref* target, SEL_SCHEDULE selector, Callback callback, int priority, bool paused) {
    if (!target || (!selector && !callback)) {
        log("Scheduler: update without a target or a callback is ignored");
        return;
    }
    TargetEntry* e = entryFor(target, paused);
    // A dead update does not block a new one. It stays in its list while e->update moves on to the
    // new one, which is why the sweeps compare pointers before clearing that field.
    if (e->update && !e->update->dead) return;
    UpdateEntry* u = new UpdateEntry();
    u->owner = e;
    u->selector = selector;
    u->callback = std::move(callback);
    u->priority = priority;
    u->stamp = m_pass;
    e->update = u;
    if (m_updating)
        m_updatesToAdd.push_back(u);
    else
        insertUpdateSorted(u);
}

void Scheduler::scheduleUpdateForTarget(Ref* target, SEL_SCHEDULE selector, int priority, bool paused) {
    addUpdate(target, selector, Callback(), priority, paused);
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    addUpdate(target, nullptr, std::move(callback), priority, paused);
}

void Scheduler::killUpdate(TargetEntry* e) {
    if (!e->update || e->update->dead) return;
    e->update->dead = true;
    m_dirty = true;
    if (!e->queuedForCheck) {
        e->queuedForCheck = true;
        m_toCheck.push_back(e);
    }
}

void Scheduler::unscheduleUpdateForTarget(Ref* target) {
    TargetEntry* e = target ? findEntry(target) : nullptr;
    if (!e) return;
    killUpdate(e);
    if (!m_updating) compact();
}

bool Scheduler::hasUpdate(Ref* target) const {
    TargetEntry* e = target ? findEntry(target) : nullptr;
    return e && e->update && !e->update->dead;
}

void Scheduler::killEntry(TargetEntry* e) {
    for (Timer* t : e->timers)
        if (!t->dead) killTimer(e, t);
    killUpdate(e);
    if (!e->queuedForCheck) {
        e->queuedForCheck = true;
        m_toCheck.push_back(e);
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    // Searches the map directly, without findEntry's liveness test, so it also clears a target
    // whose weak reference has already expired.
    auto it = target ? m_targets.find(target) : m_targets.end();
    if (it == m_targets.end()) return;
    killEntry(it->second);
    if (!m_updating) compact();
}

void Scheduler::unscheduleAll() {
    // The loop only marks. Erasing from m_targets is left to compact afterwards, as it would upset
    // this iteration.
    for (auto& kv : m_targets) {
        TargetEntry* e = kv.second;
        for (Timer* t : e->timers)
            if (!t->dead) killTimer(e, t);
        // The exemption covers updates alone; interval timers are killed whatever priority their
        // target's update has.
        if (e->update && e->update->priority != kPrioritySystem) killUpdate(e);
    }
    if (!m_updating) compact();
}

void Scheduler::pauseTarget(Ref* target) {
    if (TargetEntry* e = target ? findEntry(target) : nullptr) e->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetEntry* e = target ? findEntry(target) : nullptr) e->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    TargetEntry* e = target ? findEntry(target) : nullptr;
    return e && e->paused;
}

// A plain object destroyed while scheduled: its entries are dropped instead of called.
bool Scheduler::checkAlive(TargetEntry* e) {
    if (e->weak.alive()) return true;
    log("Scheduler: a target was destroyed while scheduled; its timers are dropped (unschedule before release)");
    killEntry(e);
    return false;
}

void Scheduler::beginFrame() {
    // Raising m_pass in the middle of a pass would let entries made earlier in that pass run at
    // once.
    if (m_updating) return;
    ++m_pass;
    m_frameOpen = true;
}

void Scheduler::update(float dt) {
    if (m_updating) {
        log("Scheduler: nested update refused");
        return;
    }
    m_updating = true;
    if (!m_frameOpen) ++m_pass;
    m_frameOpen = false;
    if (m_timeScale != 1.0f) dt *= m_timeScale;

    // Per-frame updates; m_updates does not change during the pass (new ones wait in m_updatesToAdd).
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* u = m_updates[i];
        if (u->dead || u->stamp >= m_pass || u->owner->paused || !checkAlive(u->owner)) continue;
        if (u->selector)
            (u->owner->target->*(u->selector))(dt);
        else
            u->callback(dt);
    }

    // Interval timers. Timers are heap cells, so a callback that schedules more cannot move the one running.
    for (size_t i = 0; i < m_timerOrder.size(); ++i) {
        TargetEntry* e = m_timerOrder[i];
        if (!e) continue;
        for (size_t j = 0; j < e->timers.size(); ++j) {
            Timer* t = e->timers[j];
            // Pause and liveness are tested again for each timer, since the callback before it may
            // have paused or destroyed the target.
            if (e->paused) break;
            if (t->dead || t->stamp >= m_pass) continue;
            if (!checkAlive(e)) break;
            // With interval 0.5 and steps of 0.3, elapsed reaches 0.3 and waits, then 0.6 and
            // fires with 0.6. It restarts from 0, so the extra 0.1 is not carried over. A delay
            // replaces the interval for the first call only: delay 2 and interval 0.5 wait 2, then
            // 0.5.
            t->elapsed += dt;
            float due = (t->timesExecuted == 0 && t->delay > 0.0f) ? t->delay : t->interval;
            if (t->elapsed + kReachTolerance < due) continue;
            float passed = static_cast<float>(t->elapsed);
            t->elapsed = 0.0;
            ++t->timesExecuted;
            // Repeat 2 gives three calls: at the third, timesExecuted is 3 and exceeds 2. Killing
            // before the call means the callback already finds itself unscheduled and can schedule
            // the same selector afresh without its new timer being killed here.
            if (t->repeat != kRepeatForever && t->timesExecuted > t->repeat) killTimer(e, t);
            if (t->selector)
                (e->target->*(t->selector))(passed);
            else
                t->callback(passed);
        }
    }

    m_updating = false;
    for (UpdateEntry* u : m_updatesToAdd) {
        // An update made and unscheduled within the same pass is freed here, since compact walks
        // m_updates and would not meet it.
        if (u->dead) {
            if (u->owner->update == u) u->owner->update = nullptr;
            delete u;
        } else {
            insertUpdateSorted(u);
        }
    }
    m_updatesToAdd.clear();
    if (m_dirty) compact();
}

// Frees what was unscheduled; entries with nothing left leave the target map.
void Scheduler::compact() {
    m_dirty = false;
    size_t w = 0;
    for (TargetEntry* e : m_timerOrder) {
        if (!e) continue;
        auto& timers = e->timers;
        // remove_if applies the predicate once to each element, so deleting inside it frees each
        // dead timer once; the leftover tail is erased without being dereferenced.
        auto keep = std::remove_if(timers.begin(), timers.end(), [](Timer* t) {
            if (!t->dead) return false;
            delete t;
            return true;
        });
        timers.erase(keep, timers.end());
        if (timers.empty())
            e->inTimerOrder = false;
        else
            m_timerOrder[w++] = e;
    }
    m_timerOrder.resize(w);

    w = 0;
    for (UpdateEntry* u : m_updates) {
        if (u->dead) {
            if (u->owner->update == u) u->owner->update = nullptr;
            delete u;
        } else {
            m_updates[w++] = u;
        }
    }
    m_updates.resize(w);

    // Must come last: the loops above still read the entries through m_timerOrder and u->owner. An
    // entry that keeps a timer or an update is only unqueued and stays.
    for (TargetEntry* e : m_toCheck) {
        e->queuedForCheck = false;
        bool pendingUpdate = e->update != nullptr;  // may still sit in m_updatesToAdd
        if (e->inTimerOrder || pendingUpdate) continue;
        auto it = m_targets.find(e->target);
        // The address may by now belong to a newer entry, which must stay in the map.
        if (it != m_targets.end() && it->second == e) m_targets.erase(it);
        delete e;
    }
    m_toCheck.clear();
}

}  // namespace engine
