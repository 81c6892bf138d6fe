// Plays a road script on the running game, one frame at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "RoadScript.h"
#include "RoadTrace.h"

namespace engine {
class Node;
}

// Each frame the current step tests its condition; a waiting step that holds ends (and the next
// starts in the same frame), an acting step (tap, press, type, box, post, open, picture) acts once its node is
// shown (a post once answered) and the next step starts in the next frame, so the game sees the
// touch first. A step that does not end within its frame limit (and as many 1/60 s of wall time)
// fails: it prints the step, the screen on top and the last requests and replies. Steps can be
// appended while it plays (a person typing them); then a failed step ends only itself.
class RoadPlayer {
public:
    using Step = RoadScript::Step;
    // serverBase: the dev server's HTTP base ("http://127.0.0.1:PORT/"), for "post".
    RoadPlayer(std::vector<Step> steps, RoadTrace& trace, std::string serverBase);

    void frame();
    // Played to the end (or failed, when steps are not appended).
    bool finished() const { return m_failed || m_index >= m_steps.size(); }
    bool failed() const { return m_failed; }
    // Fails the current step for a reason outside it (the run ended first).
    void stop(const std::string& why);
    // A person's session: a failed step only ends itself, and the end of the steps checks nothing.
    void setInteractive(bool on) { m_interactive = on; }
    void append(const std::vector<Step>& steps);
    // Steps that ended (done or failed) so far, and whether the last of them failed.
    unsigned stepsEnded() const { return m_ended; }
    bool lastStepFailed() const { return m_lastFailed; }
    // Steps that failed so far (in a person's session each ends only itself).
    unsigned failures() const { return m_failures; }
    // The end of a script that played every step: fails it when the game link is lost.
    void checkLinkAtTheEnd();

private:
    struct PostState;
    engine::Node* target(const Step& step);
    bool holds(const RoadScript::Condition& cond, engine::Node*& node);
    bool holdsStep(const Step& step, engine::Node*& node);
    bool act(const Step& step, engine::Node* node, std::string& why);
    bool tapCentre(engine::Node* node, std::string& why);
    bool scrollTo(engine::Node* node, std::string& why);
    engine::Node* reachable(const std::vector<engine::Node*>& nodes);
    std::vector<engine::Node*> candidates(RoadScript::Kind kind, const std::string& name, const std::string& within);
    void begin(const Step& step);
    void fail(const Step& step, const std::string& why);
    void endStep(bool failed);
    bool wallTimeUp(const Step& step) const;
    void noteRole();
    void reportEnd();

    std::vector<Step> m_steps;
    RoadTrace& m_trace;
    std::string m_serverBase;
    size_t m_index = 0;
    bool m_skipBlock = false;  // the "when" step just done found its other condition
    bool m_begun = false;
    bool m_failed = false;
    bool m_reported = false;
    bool m_interactive = false;
    unsigned m_ended = 0;
    unsigned m_failures = 0;
    bool m_lastFailed = false;
    long m_stepFrames = 0;
    std::chrono::steady_clock::time_point m_stepStarted;
    long m_frame = 0;
    RoadTrace::Counts m_mark;  // the message counts when the last acting step acted
    std::shared_ptr<PostState> m_post;
    const void* m_roleSeenIn = nullptr;  // the main scene the role was noted in (compared only)
    std::string m_roleName;
    int m_roleLevel = 0;
};
