// Plays a road script on the running game, one frame at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "RoadScript.h"

class RoadTrace;

namespace engine {
class Node;
}

// Each frame the current step tests its condition; a waiting step that holds ends (and the next
// starts in the same frame), an acting step (tap, press, type, box, picture) acts once its node is shown and
// the next step starts in the next frame, so the game sees the touch first. A step that does not
// end within its frame limit (and as many 1/60 s of wall time) fails the run: it prints the step,
// the screen on top and the last requests and replies.
class RoadPlayer {
public:
    RoadPlayer(const RoadScript& script, RoadTrace& trace) : m_script(script), m_trace(trace) {}

    void frame();
    bool finished() const { return m_failed || m_index >= m_script.steps().size(); }
    bool failed() const { return m_failed; }
    // Fails the current step for a reason outside it (the run ended first).
    void stop(const std::string& why);

private:
    using Step = RoadScript::Step;
    // The node the step acts on or waits for; none while it is not there.
    engine::Node* target(const Step& step);
    bool holds(const Step& step, engine::Node*& node);
    bool act(const Step& step, engine::Node* node, std::string& why);
    void tapCentre(engine::Node* node);
    void begin(const Step& step);
    void fail(const Step& step, const std::string& why);
    bool wallTimeUp(const Step& step) const;
    void noteRole();

    const RoadScript& m_script;
    RoadTrace& m_trace;
    size_t m_index = 0;
    bool m_skipBlock = false;  // the "when" step just done found its other class
    bool m_begun = false;
    bool m_failed = false;
    bool m_reported = false;
    long m_stepFrames = 0;
    std::chrono::steady_clock::time_point m_stepStarted;
    long m_frame = 0;
    unsigned m_countAtStart = 0;
    const void* m_roleSeenIn = nullptr;  // the main scene the role was noted in (compared only)
    std::string m_roleName;
    int m_roleLevel = 0;
};
