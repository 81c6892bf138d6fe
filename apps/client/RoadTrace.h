// The runner's trace: scenes, windows, prompts and game messages, one line each, as a person
// follows the road.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "FightLog.h"
#include "NodeQuery.h"
#include "engine/Ref.h"

namespace engine {
class HttpRequest;
class HttpResponse;
class Node;
class Scene;
}

// Once a frame it compares the running scene and its windows (every layout window but list cells,
// and the message service's boxes, masks and toasts) with the last frame's and prints what
// entered and left, and prints the game messages sent and received since (the socket layer's
// observer queues them from any thread) and the HTTP requests and answers (without the query). Levels: quiet prints the scenes only; normal adds the
// windows, prompts with their texts and messages but heartbeats; verbose adds heartbeats, field
// sizes and the windows' tags and z-orders. Above quiet, a fight that plays prints its action log
// ("fight    1.250  a1 action 3 -> b2", timed from the fight scene's entry). One instance at a
// time (it owns the observers and the fight listener).
class RoadTrace {
public:
    enum Level { kQuiet, kNormal, kVerbose };
    static constexpr size_t kKeptMessages = 12;

    explicit RoadTrace(Level level);
    ~RoadTrace();

    void frame();
    // After the road's steps acted: the screens a touch opened come before the requests they send.
    void afterActs();
    // One HTTP request sent (no response) or answered: printed and kept with the last messages.
    void http(const engine::HttpRequest* request, const engine::HttpResponse* response);
    // The last messages but heartbeats, oldest first ("game -> 10101 role_info",
    // "http <- 200 http://host/path (12 bytes)").
    const std::deque<std::string>& lastMessages() const { return m_last; }
    // Messages of that number sent or received so far.
    unsigned sentCount(uint16_t number) const;
    unsigned receivedCount(uint16_t number) const;
    // The counts of every number at one moment (a mark to count from).
    struct Counts {
        std::unordered_map<uint16_t, unsigned> sent, received;
    };
    Counts counts() const { return Counts{m_sent, m_received}; }
    // HTTP answers so far to an address holding that text.
    unsigned answeredCount(const std::string& text) const;
    // The scenes and windows (prompts left out) in the order they came: "QZ_SceneStart >
    // QZ_SceneLoginBackground > QZ_LayerFirstLogin".
    std::string screenOrder() const;
    const std::vector<std::string>& screens() const { return m_order; }
    // The class on top: the last window shown in visit order but toasts, or the scene's name.
    std::string topClass();
    // What is on top, then the scene and every window shown.
    std::string screenOnTop();
    // "(scene NAME; windows: ...)": the scene and every window shown.
    std::string windowsShown();
    // The window the player sees: of the shown windows but toasts, the wait mask, the chat bar and
    // the header, the one that came last; of windows that came together (a screen and the small
    // windows it holds, the main layer's mail icon), the first in visit order. None when only
    // those are shown.
    engine::Node* seenWindow();
    // Its class, else the scene's name.
    std::string seenScreen();
    // The window a node stands in (the nearest window above it), none for the scene's own nodes.
    engine::Node* windowOf(engine::Node* node);
    // The chat bar and the role header, shown over every screen of the main scene.
    bool isBar(const engine::Node* window);
    NodeQuery& query() { return m_query; }
    Level level() const { return m_level; }

    struct Message;  // one request or reply seen by the connection's threads

private:
    void noteScreen(const std::string& name);
    struct Window {
        engine::WeakRef<engine::Node> node;
        const engine::Node* raw = nullptr;
        std::string name;  // the kind: "box", "toast", "wait mask" or "window CLASS"
        unsigned long came = 0;  // when the trace first saw it (a count of the trace's looks)
    };
    void collectWindows(engine::Node* node, std::vector<Window>& out);
    std::string kindOf(engine::Node* window);
    std::string describe(engine::Node* window);
    void traceScene();
    void traceWindows();
    void traceMessages(const Message* messages, size_t count);
    void traceUpdate();
    void remember(const std::string& line);

    Level m_level;
    NodeQuery m_query;
    FightLog m_fightLog{"fight "};
    engine::WeakRef<engine::Scene> m_scene;
    const engine::Scene* m_sceneRaw = nullptr;
    std::string m_sceneName;
    size_t m_sceneCount = 0;
    std::vector<Window> m_windows;
    std::vector<Window> m_scratch;
    unsigned long m_looks = 0;  // traceWindows calls so far
    std::deque<std::string> m_last;
    std::vector<std::string> m_order;
    std::unordered_map<uint16_t, unsigned> m_sent;
    std::unordered_map<uint16_t, unsigned> m_received;
    std::vector<std::string> m_answered;  // the addresses answered, in order
    const void* m_updater = nullptr;      // the update screen's updater last seen (compared only)
    int m_updateStatus = -1;
    long long m_updateBytes = -1;
};
