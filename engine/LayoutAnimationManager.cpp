/*
 * Plays keyframed timelines on the nodes of a layout. Building comes first: sequences and
 * keyframes are added, then captureLayoutValues records the resting values. Running a timeline
 * puts a LayoutTimelineAction on the root; applyTime then sets each track's value for a given time
 * and fires the callback keyframes passed, and onTimelineReachedEnd reports completion and chains
 * the next timeline. User callbacks may start another timeline at these points, so m_runCount is
 * compared before and after them.
 */
#include "engine/LayoutAnimationManager.h"

#include <algorithm>

#include "engine/LayoutTimelineAction.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

LayoutAnimationManager* LayoutAnimationManager::create() { return autoreleased(new LayoutAnimationManager()); }

LayoutAnimationManager::~LayoutAnimationManager() {
    // Balances holdFrame, which adds one entry for each retain, so a frame used by several
    // keyframes is released as often.
    for (SpriteFrame* f : m_frames) f->release();
}

const std::vector<LayoutKeyframe>* LayoutAnimationManager::Track::keysFor(int sequenceId) const {
    for (const auto& k : keys)
        if (k.first == sequenceId) return &k.second;
    // Null means the timeline does not animate this property, which is how a run decides between
    // keyframe and layout value.
    return nullptr;
}

Node* LayoutAnimationManager::getRootNode() const { return m_root.get(); }

void LayoutAnimationManager::setRootNode(Node* root) { m_root = WeakRef<Node>(root); }

float LayoutAnimationManager::getRunningTime() const {
    if (!m_running) return -1.0f;
    // m_lastTime is -1 from the start of a run until its first step; that is reported as 0,
    // keeping -1 for "not running".
    return m_lastTime < 0.0f ? 0.0f : m_lastTime;
}

// --- timelines

const LayoutSequence* LayoutAnimationManager::findSequence(const std::string& name) const {
    for (const auto& s : m_sequences)
        if (s.name == name) return &s;
    return nullptr;
}

const LayoutSequence* LayoutAnimationManager::findSequence(int id) const {
    for (const auto& s : m_sequences)
        if (s.id == id) return &s;
    return nullptr;
}

float LayoutAnimationManager::getSequenceDuration(const std::string& name) const {
    const LayoutSequence* s = findSequence(name);
    return s ? s->length : -1.0f;
}

const std::string& LayoutAnimationManager::getRunningSequenceName() const {
    // Static because a reference is returned. Otherwise the reference points into m_sequences, so
    // copy the name before adding sequences.
    static const std::string none;
    const LayoutSequence* s = m_running ? findSequence(m_runningId) : nullptr;
    return s ? s->name : none;
}

void LayoutAnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    const LayoutSequence* s = findSequence(name);
    if (!s) {
        log("LayoutAnimationManager: no timeline \"%s\"", name.c_str());
        return;
    }
    runAnimationsForSequenceId(s->id);
}

void LayoutAnimationManager::runAnimationsForSequenceId(int id) {
    // The timeline and the root are both checked before stopAnimations, so a failed request leaves
    // the current timeline running.
    const LayoutSequence* s = findSequence(id);
    if (!s) {
        log("LayoutAnimationManager: no timeline with id %d", id);
        return;
    }
    Node* root = m_root.get();
    if (!root) {
        log("LayoutAnimationManager: the layout of timeline \"%s\" is gone", s->name.c_str());
        return;
    }
    stopAnimations();
    // Marks a new run, even of the same timeline. Code that has just called a user callback
    // compares this count to see whether its own run was replaced.
    ++m_runCount;
    // Properties of other timelines go back to the layout's values, this one's to time 0.
    for (const Track& t : m_tracks) {
        Node* n = t.node.get();
        if (!n) continue;
        const std::vector<LayoutKeyframe>* keys = t.keysFor(s->id);
        if (keys)
            apply(n, t.property, valueAt(t, *keys, 0.0f));
        else if (t.hasLayoutValue)
            apply(n, t.property, t.layoutValue);
    }
    m_runningId = s->id;
    // Below zero so that the first step's interval includes callback keyframes at time 0.
    m_lastTime = -1.0f;
    LayoutTimelineAction* action = LayoutTimelineAction::create(this, s->length);
    m_running = action;
    root->runAction(action);
}

void LayoutAnimationManager::stopAnimations() {
    if (!m_running) return;
    LayoutTimelineAction* action = m_running;
    // Cleared before the action is touched: if stopping it calls back into onTimelineStopped, the
    // action no longer matches m_running and the call does nothing.
    m_running = nullptr;
    m_runningId = -1;
    action->detach();
    if (Node* root = m_root.get()) root->stopAction(action);
}

// --- completion slot

void LayoutAnimationManager::setAnimationCompletedCallback(Ref* target, SEL_CallFunc selector) {
    // The slot holds either a function or a target with selector; setting one form clears the
    // other, so a single callback runs on completion.
    m_completedFunction = nullptr;
    m_completedTarget = WeakRef<Ref>(target);
    m_completedSelector = selector;
}

void LayoutAnimationManager::setAnimationCompletedCallback(std::function<void()> callback) {
    m_completedTarget.reset();
    m_completedSelector = nullptr;
    m_completedFunction = std::move(callback);
}

void LayoutAnimationManager::clearAnimationCompletedCallback() {
    m_completedTarget.reset();
    m_completedSelector = nullptr;
    m_completedFunction = nullptr;
}

// --- building

void LayoutAnimationManager::addSequence(const LayoutSequence& sequence) {
    for (auto& s : m_sequences) {
        // A known id is replaced in place, leaving m_autoPlayId alone. Among new sequences the
        // first with autoPlay wins: after ids 3 and 5, both flagged, it is 3.
        if (s.id == sequence.id) {
            s = sequence;
            return;
        }
    }
    m_sequences.push_back(sequence);
    if (sequence.autoPlay && m_autoPlayId < 0) m_autoPlayId = sequence.id;
}

// One track exists per node and property, shared by all timelines. The returned reference is valid
// only until another track is added, since m_tracks may then reallocate.
LayoutAnimationManager::Track& LayoutAnimationManager::trackFor(Node* node, LayoutAnimatedProperty property) {
    for (auto& t : m_tracks)
        if (t.nodeKey == node && t.property == property) return t;
    Track t;
    t.node = WeakRef<Node>(node);
    t.nodeKey = node;
    t.property = property;
    m_tracks.push_back(std::move(t));
    return m_tracks.back();
}

void LayoutAnimationManager::holdFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Kept until the manager is destroyed, even if the keyframes that brought the frame are
    // replaced, because LayoutKeyValue holds just a raw pointer.
    frame->retain();
    m_frames.push_back(frame);
}

void LayoutAnimationManager::addKeyframes(Node* node, LayoutAnimatedProperty property, int sequenceId,
                                          std::vector<LayoutKeyframe> keys) {
    // Empty lists are refused because valueAt reads the first and last key unchecked.
    if (!node || keys.empty()) return;
    // Stable, so keys with equal times keep their given order and the later one takes effect at
    // that time.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const LayoutKeyframe& a, const LayoutKeyframe& b) { return a.time < b.time; });
    // Must run before keys is moved into the track.
    for (const auto& k : keys) holdFrame(k.value.frame);
    Track& t = trackFor(node, property);
    for (auto& k : t.keys) {
        if (k.first == sequenceId) {
            k.second = std::move(keys);
            return;
        }
    }
    t.keys.emplace_back(sequenceId, std::move(keys));
}

// Call it after the keyframes are added and before a timeline runs: it covers only tracks that
// exist, and during a run it would take animated values for the layout's own.
void LayoutAnimationManager::captureLayoutValues() {
    for (auto& t : m_tracks) {
        Node* node = t.node.get();
        if (!node) continue;
        LayoutKeyValue v;
        switch (t.property) {
            case LayoutAnimatedProperty::Position:
                v.x = node->getPositionX();
                v.y = node->getPositionY();
                break;
            case LayoutAnimatedProperty::Scale:
                v.x = node->getScaleX();
                v.y = node->getScaleY();
                break;
            case LayoutAnimatedProperty::Rotation: v.x = node->getRotation(); break;
            case LayoutAnimatedProperty::Opacity: v.x = node->getOpacity(); break;
            case LayoutAnimatedProperty::Visible: v.visible = node->isVisible(); break;
            case LayoutAnimatedProperty::Color: v.color = node->getColor(); break;
            case LayoutAnimatedProperty::DisplayFrame:
                v.frame = node->displayFrame();
                // The node may drop this frame once a timeline shows another, so the manager needs
                // its own hold to restore it later.
                holdFrame(v.frame);
                break;
        }
        t.layoutValue = v;
        t.hasLayoutValue = true;
    }
}

void LayoutAnimationManager::addCallbackKeyframe(int sequenceId, float time, Ref* target, SEL_CallFuncN selector) {
    if (!target || !selector) return;
    CallbackKey k;
    k.sequenceId = sequenceId;
    k.time = time;
    k.target = WeakRef<Ref>(target);
    k.selector = selector;
    // Keeps the list sorted by time, with equal times in the order added: inserting 1.0 into 0.5,
    // 1.0, 2.0 puts it just before 2.0.
    auto at = std::upper_bound(m_callbacks.begin(), m_callbacks.end(), k,
                               [](const CallbackKey& a, const CallbackKey& b) { return a.time < b.time; });
    m_callbacks.insert(at, k);
}

// --- applying

void LayoutAnimationManager::apply(Node* node, LayoutAnimatedProperty property, const LayoutKeyValue& v) {
    switch (property) {
        case LayoutAnimatedProperty::Position: node->setPosition(Point(v.x, v.y)); break;
        case LayoutAnimatedProperty::Scale:
            node->setScaleX(v.x);
            node->setScaleY(v.y);
            break;
        case LayoutAnimatedProperty::Rotation: node->setRotation(v.x); break;
        case LayoutAnimatedProperty::Opacity:
            // Adding 0.5 turns the truncating cast into rounding, so 127.6 gives 128, and the
            // clamp stops values beyond 0 to 255 from wrapping.
            node->setOpacity(static_cast<uint8_t>(std::clamp(v.x + 0.5f, 0.0f, 255.0f)));
            break;
        case LayoutAnimatedProperty::Visible: node->setVisible(v.visible); break;
        case LayoutAnimatedProperty::Color: node->setColor(v.color); break;
        case LayoutAnimatedProperty::DisplayFrame:
            // A missing frame leaves the node showing what it has.
            if (v.frame) node->setDisplayFrame(v.frame);
            break;
    }
}

namespace {
uint8_t lerpByte(uint8_t a, uint8_t b, float f) {
    // Works in float so a falling channel can go below a. From 10 to 20 at 0.25: 12.5 plus 0.5
    // gives 13.
    return static_cast<uint8_t>(std::clamp(a + (static_cast<float>(b) - a) * f + 0.5f, 0.0f, 255.0f));
}
}  // namespace

LayoutKeyValue LayoutAnimationManager::valueAt(const Track& track, const std::vector<LayoutKeyframe>& keys,
                                               float time) {
    // Before the first key the layout value holds; a track without a captured one uses the first
    // key instead.
    if (time < keys.front().time) return track.hasLayoutValue ? track.layoutValue : keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the last key at or before time. The check against the last key guarantees that keys[i
    // + 1] exists. With keys at 0, 1, 1 and 2, time 1 selects the second key at 1.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    const LayoutKeyframe& a = keys[i];
    const LayoutKeyframe& b = keys[i + 1];
    bool stepped = track.property == LayoutAnimatedProperty::Visible ||
                   track.property == LayoutAnimatedProperty::DisplayFrame;
    if (stepped || b.time <= a.time) return a.value;
    // For keys at 0 s with x 10 and 2 s with x 20, time 0.5 gives f = 0.25 and x = 12.5.
    float f = (time - a.time) / (b.time - a.time);
    LayoutKeyValue v = a.value;
    v.x = a.value.x + (b.value.x - a.value.x) * f;
    v.y = a.value.y + (b.value.y - a.value.y) * f;
    v.color = Color3B(lerpByte(a.value.color.r, b.value.color.r, f), lerpByte(a.value.color.g, b.value.color.g, f),
                      lerpByte(a.value.color.b, b.value.color.b, f));
    return v;
}

void LayoutAnimationManager::applyTime(float time, bool fireDue) {
    if (!m_running) return;
    int id = m_runningId;
    for (const Track& t : m_tracks) {
        const std::vector<LayoutKeyframe>* keys = t.keysFor(id);
        if (!keys) continue;
        if (Node* n = t.node.get()) apply(n, t.property, valueAt(t, *keys, time));
    }
    // Values are applied first, so callbacks see the nodes as they are at this time. If a callback
    // starts a timeline, m_lastTime already belongs to the new run and must not be overwritten.
    unsigned run = m_runCount;
    if (fireDue) fireCallbacks(m_lastTime, time);
    if (m_runCount == run) m_lastTime = time;
}

// Keyframes with from < time <= to (from < 0 takes time 0 too); a callback may run a timeline.
void LayoutAnimationManager::fireCallbacks(float from, float to) {
    if (m_callbacks.empty() || !m_running) return;
    int id = m_runningId;
    unsigned run = m_runCount;
    // Copied out first because a callback may add callback keyframes, which would invalidate
    // iteration over m_callbacks. The open lower bound prevents repeats: steps -1 to 0.1 and 0.1
    // to 0.2 fire a key at 0.1 once.
    std::vector<CallbackKey> due;
    for (const CallbackKey& k : m_callbacks)
        if (k.sequenceId == id && k.time > from && k.time <= to) due.push_back(k);
    // Keeps the manager alive through the loop if a callback drops the last other reference.
    retain();
    for (const CallbackKey& k : due) {
        // Keys still due belong to the replaced run, so they are dropped.
        if (m_runCount != run) break;
        Ref* target = k.target.get();
        Node* root = m_root.get();
        if (target && root) (target->*k.selector)(root);
    }
    release();
}

void LayoutAnimationManager::onTimelineReachedEnd(LayoutTimelineAction* action) {
    // Ignores an action that has been stopped or replaced.
    if (action != m_running) return;
    const LayoutSequence* done = findSequence(m_runningId);
    // The run is closed and the name and next id are copied before the callback, which may start a
    // timeline or change m_sequences and leave done dangling.
    m_running = nullptr;
    m_runningId = -1;
    m_lastCompleted = done ? done->name : std::string();
    int next = done ? done->nextId : -1;
    retain();
    unsigned run = m_runCount;
    Ref* target = m_completedTarget.get();
    if (target && m_completedSelector) {
        (target->*m_completedSelector)();
    } else if (m_completedFunction) {
        // Calls a copy, since the callback may set or clear the slot that holds it.
        std::function<void()> f = m_completedFunction;
        f();
    }
    // A timeline started by the callback takes precedence over the chained one. With nextId equal
    // to its own id, the timeline loops here.
    if (m_runCount == run && next >= 0) runAnimationsForSequenceId(next);
    release();
}

void LayoutAnimationManager::onTimelineStopped(LayoutTimelineAction* action) {
    // Clears the state for the current action only and reports no completion; after stopAnimations
    // there is nothing left to clear.
    if (action != m_running) return;
    m_running = nullptr;
    m_runningId = -1;
}

}  // namespace engine
