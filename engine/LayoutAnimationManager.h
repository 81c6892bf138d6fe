// The animation manager of a layout: its timelines ("sequences") and their keyframes, applied to
// the layout's nodes frame by frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

class LayoutTimelineAction;
class Node;
class SpriteFrame;

// What a keyframe animates.
enum class LayoutAnimatedProperty { Position, Scale, Rotation, Opacity, Visible, Color, DisplayFrame };

// One value of an animated property.
struct LayoutKeyValue {
    float x = 0.0f;  // position x, scale x, rotation, opacity
    float y = 0.0f;  // position y, scale y
    Color3B color;
    bool visible = true;
    SpriteFrame* frame = nullptr;  // held by the manager
};

struct LayoutKeyframe {
    float time = 0.0f;
    LayoutKeyValue value;
};

// A timeline of the layout.
struct LayoutSequence {
    int id = -1;
    std::string name;
    float length = 0.0f;
    bool autoPlay = false;
    int nextId = -1;  // a timeline run when this one completes (itself for a loop), or -1
};

// Rules:
// - Running a timeline stops the one running (its completion does not fire), sets every property
//   animated only by other timelines back to its layout value and gives the properties of this one
//   their time-0 values at once: the first keyframe's when it is at time 0, else the layout value,
//   held until the first keyframe. Between keyframes numbers and colours are linear; visible and
//   display frame take the last keyframe passed. After the last keyframe its value holds.
// - The timeline runs as an action of the document's root node, so it steps in the action pass
//   (time scale applied) and waits while the root is off the scene.
// - Completion fires once, in the action pass that reaches the length, after every property holds
//   its last keyframe: first the callback keyframes due, then the one completed callback, then the
//   timeline's next one when the callback started none. A timeline may be started from inside the
//   completed callback.
// - Callback keyframes (resolved by the owner's third hook) are called with the root when the
//   timeline's time reaches theirs.
// - An unknown name logs a line and runs nothing. Setting the auto-play timeline plays nothing;
//   the reader plays it once a layout is read.
// Nodes are held weakly: a timeline whose nodes are gone does nothing for them.
class LayoutAnimationManager : public Ref {
public:
    static LayoutAnimationManager* create();
    ~LayoutAnimationManager() override;

    Node* getRootNode() const;
    void setRootNode(Node* root);

    // --- timelines
    const std::vector<LayoutSequence>& getSequences() const { return m_sequences; }
    const LayoutSequence* findSequence(const std::string& name) const;
    const LayoutSequence* findSequence(int id) const;
    // The length in seconds, or -1 for an unknown name.
    float getSequenceDuration(const std::string& name) const;
    int getAutoPlaySequenceId() const { return m_autoPlayId; }
    void setAutoPlaySequenceId(int id) { m_autoPlayId = id; }

    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimationsForSequenceId(int id);
    // Stops the running timeline where it is; its completion does not fire.
    void stopAnimations();
    // "" when none runs.
    const std::string& getRunningSequenceName() const;
    const std::string& getLastCompletedSequenceName() const { return m_lastCompleted; }
    bool isRunning() const { return m_running != nullptr; }
    // The time reached by the running timeline (0 before its first step), or -1.
    float getRunningTime() const;

    // --- the one completed-callback slot (a target held weakly, or a function)
    void setAnimationCompletedCallback(Ref* target, SEL_CallFunc selector);
    void setAnimationCompletedCallback(std::function<void()> callback);
    void clearAnimationCompletedCallback();

    // --- building (the layout reader)
    void addSequence(const LayoutSequence& sequence);
    // Keyframes of one property of one node in one timeline, sorted by time here.
    void addKeyframes(Node* node, LayoutAnimatedProperty property, int sequenceId, std::vector<LayoutKeyframe> keys);
    // Takes the nodes' current values of their animated properties as their layout values.
    void captureLayoutValues();
    void addCallbackKeyframe(int sequenceId, float time, Ref* target, SEL_CallFuncN selector);

    // --- stepping (the timeline action)
    void applyTime(float time, bool fireCallbacks);
    void onTimelineReachedEnd(LayoutTimelineAction* action);
    void onTimelineStopped(LayoutTimelineAction* action);

private:
    struct Track {
        WeakRef<Node> node;
        Node* nodeKey = nullptr;  // identity only
        LayoutAnimatedProperty property = LayoutAnimatedProperty::Position;
        LayoutKeyValue layoutValue;
        bool hasLayoutValue = false;
        std::vector<std::pair<int, std::vector<LayoutKeyframe>>> keys;  // by timeline id
        const std::vector<LayoutKeyframe>* keysFor(int sequenceId) const;
    };
    struct CallbackKey {
        int sequenceId = -1;
        float time = 0.0f;
        WeakRef<Ref> target;
        SEL_CallFuncN selector = nullptr;
    };

    LayoutAnimationManager() = default;
    Track& trackFor(Node* node, LayoutAnimatedProperty property);
    void holdFrame(SpriteFrame* frame);
    static void apply(Node* node, LayoutAnimatedProperty property, const LayoutKeyValue& value);
    static LayoutKeyValue valueAt(const Track& track, const std::vector<LayoutKeyframe>& keys, float time);
    void fireCallbacks(float from, float to);

    WeakRef<Node> m_root;
    std::vector<LayoutSequence> m_sequences;
    std::vector<Track> m_tracks;
    std::vector<CallbackKey> m_callbacks;
    std::vector<SpriteFrame*> m_frames;  // retained keyframe frames
    int m_autoPlayId = -1;
    LayoutTimelineAction* m_running = nullptr;  // the action manager holds it
    int m_runningId = -1;
    float m_lastTime = -1.0f;
    std::string m_lastCompleted;
    WeakRef<Ref> m_completedTarget;
    SEL_CallFunc m_completedSelector = nullptr;
    std::function<void()> m_completedFunction;
    unsigned m_runCount = 0;  // tells whether a completed callback started another timeline
};

}  // namespace engine
