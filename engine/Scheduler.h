// The scheduler: per-frame updates and interval timers on any engine object, driven once a frame.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

// Repeat count of a timer that runs until unscheduled.
constexpr unsigned kRepeatForever = UINT_MAX;

// Runs, every frame: per-frame updates by priority (the action manager first), then interval timers
// in the order their targets got their first timer. A target whose timers were all unscheduled
// loses its place: its next timer puts it last, whether it comes inside a pass or between passes.
// Entries made during a frame (by the main-thread queue, which runs before the pass, or by the
// pass itself) wait for the next pass; callbacks may unschedule anything, themselves included.
// The target is not retained: a node unschedules itself when destroyed, and a plain object
// destroyed while scheduled is dropped with a log line.
class Scheduler : public Ref {
public:
    static constexpr int kPrioritySystem = INT_MIN;
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    ~Scheduler() override;

    // Interval timers. interval 0 = every frame; repeat n = n + 1 calls; delay = wait before the first.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
    // Engine-internal form: a callback under a key (the key plays the selector's part).
    void schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, Ref* target) const;

    // Per-frame updates, one per target, lower priority first; the system priority runs before all.
    void scheduleUpdateForTarget(Ref* target, SEL_SCHEDULE selector, int priority, bool paused);
    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Ref* target);
    bool hasUpdate(Ref* target) const;

    void unscheduleAllForTarget(Ref* target);
    // Every timer and update except the system ones (the action manager).
    void unscheduleAll();

    // A target's pause holds all its timers and its update; new entries of a known target keep its state.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Multiplies the dt of everything the scheduler drives (actions included).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // Opens the frame: the director calls it before the main-thread queue runs, so that what the
    // queue schedules counts as made in this frame. A pass without it opens its own frame.
    void beginFrame();
    // One pass: the director calls it once a frame with the frame's dt.
    void update(float dt);
    unsigned getPassCount() const { return m_pass; }

private:
    struct TargetEntry;
    struct Timer {
        SEL_SCHEDULE selector = nullptr;
        Callback callback;
        std::string key;
        double elapsed = 0.0;
        float interval = 0.0f;
        float delay = 0.0f;
        unsigned repeat = kRepeatForever;
        unsigned timesExecuted = 0;
        unsigned stamp = 0;  // frame in which it was made
        bool dead = false;
    };
    struct UpdateEntry {
        TargetEntry* owner = nullptr;
        SEL_SCHEDULE selector = nullptr;
        Callback callback;
        int priority = 0;
        unsigned stamp = 0;
        bool dead = false;
    };
    struct TargetEntry {
        Ref* target = nullptr;
        WeakRef<Ref> weak;
        bool paused = false;
        bool inTimerOrder = false;
        bool queuedForCheck = false;
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
    };

    TargetEntry* findEntry(Ref* target) const;
    TargetEntry* entryFor(Ref* target, bool paused);
    Timer* findTimer(TargetEntry* e, SEL_SCHEDULE selector, const std::string* key) const;
    void addTimer(Ref* target, SEL_SCHEDULE selector, Callback callback, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void addUpdate(Ref* target, SEL_SCHEDULE selector, Callback callback, int priority, bool paused);
    void killTimer(TargetEntry* e, Timer* t);
    void killUpdate(TargetEntry* e);
    void killEntry(TargetEntry* e);
    bool checkAlive(TargetEntry* e);
    void insertUpdateSorted(UpdateEntry* u);
    void compact();

    std::unordered_map<Ref*, TargetEntry*> m_targets;
    std::vector<TargetEntry*> m_timerOrder;    // null where a target lost its place during a pass
    std::vector<UpdateEntry*> m_updates;       // sorted by priority, stable
    std::vector<UpdateEntry*> m_updatesToAdd;  // made during a pass
    std::vector<TargetEntry*> m_toCheck;       // entries that lost something since the last compaction
    unsigned m_pass = 0;        // the current frame, opened by beginFrame or update
    bool m_frameOpen = false;   // beginFrame ran and its pass has not yet
    bool m_updating = false;
    bool m_dirty = false;
    float m_timeScale = 1.0f;
};

}  // namespace engine
