/*
 * Delivers named notifications to registered targets, in order of registration. The observer list
 * and the snapshot of a running post share the same records, so setting a record's removed flag
 * reaches a post already under way. Dead targets are dropped during removals and after a post that
 * met one.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {
NotificationCenter* g_center = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    if (!g_center) g_center = new NotificationCenter();
    return g_center;
}

void NotificationCenter::destroyInstance() {
    delete g_center;
    g_center = nullptr;
}

// An equal address is not enough: a new object may be allocated where a dead target used to be,
// and must not inherit its record.
bool NotificationCenter::targetIs(const Observer& o, Ref* target) {
    return o.target.raw() == target && o.target.alive();
}

void NotificationCenter::addObserver(Ref* target, SEL_Notification selector, const std::string& name, Ref* object) {
    if (!target || !selector) return;
    for (const auto& o : m_observers)
        if (!o->removed && o->name == name && targetIs(*o, target)) return;
    auto o = std::make_shared<Observer>();
    o->target = WeakRef<Ref>(target);
    o->selector = selector;
    o->name = name;
    o->filter = WeakRef<Ref>(object);
    // Remembered apart from the weak handle, so that an observer whose filter object has died
    // hears nothing instead of hearing every post.
    o->hasFilter = object != nullptr;
    m_observers.push_back(std::move(o));
}

// Marks matching observers removed (so a running post skips them) and drops them, together
// with any whose target has died.
void NotificationCenter::removeWhere(const std::function<bool(const Observer&)>& match, int* count) {
    auto it = std::remove_if(m_observers.begin(), m_observers.end(), [&](const ObserverPtr& o) {
        if (!o->target.alive()) {
            // Dead targets go whatever the match says, and are left out of the count.
            o->removed = true;
            return true;
        }
        if (!match(*o)) return false;
        o->removed = true;
        if (count) ++*count;
        return true;
    });
    m_observers.erase(it, m_observers.end());
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    removeWhere([&](const Observer& o) { return o.name == name && targetIs(o, target); }, nullptr);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int n = 0;
    removeWhere([&](const Observer& o) { return targetIs(o, target); }, &n);
    return n;
}

void NotificationCenter::purge() {
    for (auto& o : m_observers) o->removed = true;
    m_observers.clear();
}

int NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Handlers may add or remove observers, which would invalidate iterators into m_observers. The
    // copied pointers also keep removed records alive until the loop ends.
    std::vector<ObserverPtr> snapshot;
    for (const auto& o : m_observers)
        if (o->name == name) snapshot.push_back(o);
    int called = 0;
    bool sawDead = false;
    for (const auto& o : snapshot) {
        if (o->removed) continue;
        Ref* target = o->target.get();
        if (!target) {
            sawDead = true;
            continue;
        }
        if (o->hasFilter && (o->filter.raw() != object || !o->filter.alive())) continue;
        // Keep the target through its own call: it may release its last owner from inside.
        target->retain();
        (target->*(o->selector))(object);
        target->release();
        ++called;
    }
    // The predicate matches nothing, which leaves just the clearing of dead targets that
    // removeWhere does anyway.
    if (sawDead) removeWhere([](const Observer&) { return false; }, nullptr);
    return called;
}

int NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<int>(std::count_if(m_observers.begin(), m_observers.end(), [&](const ObserverPtr& o) {
        return !o->removed && o->name == name && o->target.alive();
    }));
}

}  // namespace engine
