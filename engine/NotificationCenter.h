// The engine's notification centre: observers by name, posts carry any engine object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

// Process-wide publish/subscribe by notification name; main thread only.
//
// An observer is a (target, selector, name, object filter) record. Targets are not retained:
// the centre holds weak handles and skips and forgets observers whose target has died, so a
// screen that forgets to unregister costs nothing worse than a stale record. A post calls a
// snapshot of the observers taken when it starts: observers added during a post wait for the
// next post, and observers removed during a post are not called any more.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    // Registers target's selector for name. With an object filter the observer only hears posts
    // of that very object; without one it hears every post of the name. A second registration
    // of the same (target, name) is ignored.
    void addObserver(Ref* target, SEL_Notification selector, const std::string& name, Ref* object = nullptr);
    // Removes target's observer of name.
    void removeObserver(Ref* target, const std::string& name);
    // Removes every observer of target; returns how many were removed.
    int removeAllObservers(Ref* target);
    // Removes every observer of everyone.
    void purge();

    // Calls every matching observer with object (which may be none); returns how many were called.
    int postNotification(const std::string& name, Ref* object = nullptr);

    // Live observers of a name (dead targets are not counted).
    int observerCount(const std::string& name) const;

private:
    struct Observer {
        WeakRef<Ref> target;
        SEL_Notification selector = nullptr;
        std::string name;
        WeakRef<Ref> filter;
        bool hasFilter = false;
        bool removed = false;
    };
    using ObserverPtr = std::shared_ptr<Observer>;

    void removeWhere(const std::function<bool(const Observer&)>& match, int* count);
    static bool targetIs(const Observer& o, Ref* target);

    std::vector<ObserverPtr> m_observers;
};

}  // namespace engine
