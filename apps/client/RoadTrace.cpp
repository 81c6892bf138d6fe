/*
 * Prints what a running game does to standard output and keeps counts and histories of it for
 * later questions. Observers on the socket, HTTP and loading code feed it; socket messages come
 * from other threads, so they wait in a locked queue until frame() takes them. frame() also
 * compares the running scene and its windows with the previous look and prints the differences.
 * The level decides what is printed, while counts, remembered lines and the order of screens are
 * kept even when quiet. The window questions at the end walk the scene afresh and use the traced
 * list only for the age of a window.
 */
#include "RoadTrace.h"

#include <cstdio>
#include <mutex>

#include "Common/MessageNames.h"
#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "Common/VersionManager.h"
#include "Game/Login/QZ_LayerVersionCheck.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_MessageBox4.h"
#include "Game/UI/QZ_MessageBox5.h"
#include "Game/UI/QZ_MessageBoxBase.h"
#include "Game/UI/QZ_TableCell.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

struct RoadTrace::Message {
    bool outgoing;
    uint16_t number;
    uint32_t bytes;
};

namespace {

using Message = RoadTrace::Message;

// Filled by the observer on the sending and the receive threads, emptied by the trace's frame.
std::mutex g_mutex;
// Touched only with g_mutex held.
std::vector<Message> g_pending;

// Only queues the message: the counters, the remembered lines and the printing have no lock of
// their own and belong to frame().
void observe(bool outgoing, uint16_t number, uint32_t bytes) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pending.push_back(Message{outgoing, number, bytes});
}

// These two numbers are still counted, but they are kept out of the normal trace and the
// remembered lines, which they would crowd.
bool isHeartbeat(uint16_t number) { return number == 10013 || number == 10014; }

// The HTTP observer is a plain function and finds its trace through this pointer, so one trace at
// a time is served: a second would take the first one's place.
RoadTrace* g_trace = nullptr;

// HTTP requests and answers, on the main thread; addresses without their query, which may carry
// account names and tokens.
void observeHttp(const engine::HttpRequest* request, const engine::HttpResponse* response) {
    if (g_trace) g_trace->http(request, response);
}


// The loading's counted replies, up to the count it needs (more may come).
void observeLoading(int count, int needed, const char* manager) {
    // manager must point to a string; an empty one is printed as "?".
    if (count <= needed) std::printf("loading %d/%d: %s\n", count, needed, *manager ? manager : "?");
}

}  // namespace

// The message and HTTP observers are set even for a quiet trace, because sentCount(),
// receivedCount() and answeredCount() depend on them. The fight log and the loading lines serve
// printing only.
RoadTrace::RoadTrace(Level level) : m_level(level) {
    g_trace = this;
    SocketConnection::get().setMessageObserver(observe);
    engine::HttpClient::setObserver(observeHttp);
    if (m_level != kQuiet) {
        QZ_FightListener::set(&m_fightLog);
        QZ_SceneLoading::setProgressObserver(observeLoading);
    }
}

RoadTrace::~RoadTrace() {
    QZ_SceneLoading::setProgressObserver(nullptr);
    // Removed only if it is still this trace's own, so a listener set by someone else in the
    // meantime survives.
    if (QZ_FightListener::get() == &m_fightLog) QZ_FightListener::set(nullptr);
    engine::HttpClient::setObserver(nullptr);
    g_trace = nullptr;
    SocketConnection::get().setMessageObserver(nullptr);
    std::lock_guard<std::mutex> lock(g_mutex);
    // Comes after the observer is taken off; in the other order new messages could still land in
    // the emptied queue.
    g_pending.clear();
}

// The messages come from the network threads, the screens from this frame's look: the replies
// already handled (and what went before them) are printed before the screens they may have
// opened, the rest (the requests those screens sent, replies still queued) after them.
void RoadTrace::frame() {
    std::vector<Message> messages;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Swapping keeps the lock short: the network threads never wait for the printing.
        messages.swap(g_pending);
    }
    // Replies are handled in the order they came: the last `queued` ones wait for their dispatch.
    size_t queued = SocketConnection::get().responseCount() +
                    (SocketManager::exists() ? SocketManager::getInstance()->queuedResponses() : 0);
    size_t handled = 0;  // messages up to the last reply handled
    // Walks back over the replies still queued to the last one handled. With -> A, <- B, -> C, <-
    // D and one reply queued, D uses up the count, C is skipped as a request and B sets handled to
    // 2: A and B go before the screens, C and D after. If every reply is still queued, handled
    // stays 0 and all messages follow the screens.
    for (size_t i = messages.size(); i > 0; --i) {
        if (messages[i - 1].outgoing) continue;
        if (queued == 0) {
            handled = i;
            break;
        }
        --queued;
    }
    traceMessages(messages.data(), handled);
    traceScene();
    traceWindows();
    traceMessages(messages.data() + handled, messages.size() - handled);
    traceUpdate();
    // Output to a pipe or file is buffered, so without this the last lines would be missing if the
    // run ended abruptly.
    std::fflush(stdout);
}

// A second look at scene and windows that leaves the message queue alone; messages wait for the
// next frame().
void RoadTrace::afterActs() {
    traceScene();
    traceWindows();
    std::fflush(stdout);
}

// The login background's resource update, as a progress line with its bytes when they move.
void RoadTrace::traceUpdate() {
    auto* screen = static_cast<QZ_LayerVersionCheck*>(m_query.shownOfClass("QZ_LayerVersionCheck"));
    VersionManager* updater = screen ? screen->getUpdater() : nullptr;
    if (!updater || m_level == kQuiet) return;
    // Only the address is compared, the old updater is never followed. Resetting the values keeps
    // a new updater from being measured against the last state of the one before.
    if (updater != m_updater) {
        m_updater = updater;
        m_updateStatus = -1;
        m_updateBytes = -1;
    }
    int status = updater->m_bDone ? 100 : updater->getStatus();
    long long bytes = updater->getCompleteSize();
    // While the list is ready each change of the byte count gives a new line; the end and a
    // failure are printed once, when the status changes.
    if (status == m_updateStatus && bytes == m_updateBytes) return;
    if (status == VersionManager::kListReady)
        std::printf("update %lld/%lld bytes (%zu files)\n", bytes, updater->getTotalSize(),
                    updater->getDownloadList().size());
    else if (status != m_updateStatus && status == 100)
        std::printf("update: resources up to date\n");
    else if (status != m_updateStatus && status == VersionManager::kFailed)
        std::printf("update: failed at %lld/%lld bytes\n", bytes, updater->getTotalSize());
    m_updateStatus = status;
    m_updateBytes = bytes;
}

void RoadTrace::traceScene() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // Both must match: m_sceneRaw keeps the address even when m_scene no longer yields the scene,
    // so a new scene at the same address is not taken for the old one.
    if (scene == m_scene.get() && scene == m_sceneRaw) return;
    std::string name = m_query.sceneName(scene);
    size_t count = director->getSceneCount();
    if (m_sceneRaw) {
        // A grown stack with the old scene still there means another was pushed over it. Going
        // from 1 to 2 scenes prints "covered"; a replacement (1 to 1) or a return (2 to 1) prints
        // "left".
        if (count > m_sceneCount && m_scene.get())
            std::printf("scene %s covered\n", m_sceneName.c_str());
        else
            std::printf("scene %s left\n", m_sceneName.c_str());
    }
    if (scene) {
        std::printf("scene %s entered (%zu on the stack)\n", name.c_str(), count);
        noteScreen(name);
        if (name == "QZ_SceneGame" || name == "QZ_SceneArena") m_fightLog.begin();
    }
    m_scene = scene;
    m_sceneRaw = scene;
    m_sceneName = name;
    m_sceneCount = count;
}

// Windows in visit order; lists are not entered, so their cells do not count.
void RoadTrace::collectWindows(engine::Node* node, std::vector<Window>& out) {
    if (dynamic_cast<engine::ScrollView*>(node)) return;
    // Table cells are ruled out by hand, so one that is also a QZ_LayerWindow does not count as a
    // window, even outside a list.
    bool window = (dynamic_cast<QZ_LayerWindow*>(node) && !dynamic_cast<QZ_TableCell*>(node)) ||
                  dynamic_cast<QZ_MessageBoxBase*>(node);
    // Added before its children, so an inner window comes after the one around it; topClass()
    // relies on this when it reads the list from the end.
    if (window) out.push_back(Window{engine::WeakRef<engine::Node>(node), node, kindOf(node)});
    for (engine::Ref* r : *node->getChildren()) collectWindows(static_cast<engine::Node*>(r), out);
}

// What the trace calls a window: the prompts by their kind, the others by their class.
std::string RoadTrace::kindOf(engine::Node* window) {
    // The result is also part of a window's identity in traceWindows(), which cuts the "window "
    // prefix off by its length; a change of wording here has to be matched there.
    if (dynamic_cast<QZ_MessageBox2*>(window)) return "box";
    if (dynamic_cast<QZ_MessageBox4*>(window)) return "toast";
    if (dynamic_cast<QZ_MessageBox3*>(window)) return "wait mask";
    if (dynamic_cast<QZ_MessageBox5*>(window)) return "edit box";
    return "window " + m_query.classOf(window);
}

std::string RoadTrace::describe(engine::Node* window) {
    std::string text;
    if (auto* box = dynamic_cast<QZ_MessageBox2*>(window)) {
        // Told by comparing pointers: this box is the reconnect dialog if it is the very one the
        // heartbeat holds.
        bool reconnect = SocketClient::isAlive() && SocketClient::getInstance()->getHeartBit()->getDialog() == box;
        text = engine::formatString("%sbox \"%s\" \"%s\" [%s%s%s]", reconnect ? "reconnect dialog: " : "",
                                    box->getTitle().c_str(), box->getText().c_str(), box->getButton1().c_str(),
                                    box->hasTwoButtons() ? " | " : "", box->getButton2().c_str());
    } else if (auto* toast = dynamic_cast<QZ_MessageBox4*>(window)) {
        text = engine::formatString("toast \"%s\"", toast->getText().c_str());
    } else if (dynamic_cast<QZ_MessageBox3*>(window)) {
        text = "wait mask";
    } else {
        text = kindOf(window);
    }
    if (m_level == kVerbose) text += engine::formatString(" (tag %d, z %d)", window->getTag(), window->getZOrder());
    return text;
}

// Compares the windows of this look with those of the last one: first the vanished are printed,
// then the new ones in visit order. Every call raises m_looks, the clock by which seenWindow()
// judges age.
void RoadTrace::traceWindows() {
    m_scratch.clear();
    ++m_looks;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectWindows(scene, m_scratch);
    // The address alone is not enough, since a new window may get the memory of a freed one; the
    // callers therefore also ask whether the old node is alive.
    auto same = [](const Window& a, const Window& b) { return a.raw == b.raw && a.name == b.name; };
    auto contains = [&](const std::vector<Window>& list, const Window& w) {
        for (const Window& o : list)
            if (same(o, w) && o.node.alive()) return true;
        return false;
    };
    for (Window& w : m_scratch) {
        // A window keeps the look at which it was first seen: one that came at look 5 still says 5
        // at look 9, while one opened then says 9.
        w.came = m_looks;
        for (const Window& o : m_windows)
            if (same(o, w) && o.node.alive()) w.came = o.came;
    }
    if (m_level != kQuiet) {
        // Uses the stored name, because the node itself may already be destroyed.
        for (const Window& w : m_windows)
            if (!w.node.alive() || !contains(m_scratch, w)) std::printf("%s gone\n", w.name.c_str());
    }
    for (const Window& w : m_scratch) {
        if (contains(m_windows, w)) continue;
        if (m_level != kQuiet) std::printf("%s\n", describe(w.node.get()).c_str());
        // 7 is the length of "window ". Prompts have no such prefix and so never enter the order
        // of screens.
        if (w.name.compare(0, 7, "window ") == 0) noteScreen(w.name.substr(7));
    }
    // The old list is left in m_scratch, which the next look or topClass() clears, so nothing in
    // it may be relied on between calls.
    m_windows.swap(m_scratch);
}

// Each answer in one line, requests only in the verbose trace; the update set's files are told by
// the update's progress line.
void RoadTrace::http(const engine::HttpRequest* request, const engine::HttpResponse* response) {
    static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
    const std::string& url = request->getUrl();
    std::string address = url.substr(0, url.find('?'));
    // The request type is used as an index, and the mask keeps it within the four names.
    const char* method = kMethods[static_cast<int>(request->getRequestType()) & 3];
    std::string line = response ? engine::formatString("http %s %s <- %ld (%zu bytes)", method, address.c_str(),
                                                       response->getResponseCode(), response->getResponseData().size())
                                : engine::formatString("http %s %s", method, address.c_str());
    remember(line);
    // One entry per answer, whatever its response code: a 404 counts as answered too. Requests
    // without a response are only remembered.
    if (response) m_answered.push_back(address);
    bool shown = m_level == kVerbose || (m_level == kNormal && response && address.find("/update/") == std::string::npos);
    if (shown) std::printf("%s\n", line.c_str());
}

// Counts answers, not distinct addresses: the same address answered twice gives 2. An empty text
// matches every answer.
unsigned RoadTrace::answeredCount(const std::string& text) const {
    unsigned n = 0;
    for (const std::string& a : m_answered) n += a.find(text) != std::string::npos;
    return n;
}

// HTTP and game lines share this list, so many of one kind push out the other; the oldest goes
// first.
void RoadTrace::remember(const std::string& line) {
    m_last.push_back(line);
    if (m_last.size() > kKeptMessages) m_last.pop_front();
}

void RoadTrace::traceMessages(const Message* messages, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Message& m = messages[i];
        // Counted before any filter, so the numbers hold at every level and for heartbeats as
        // well.
        ++(m.outgoing ? m_sent : m_received)[m.number];
        const char* name = MessageNames::nameOf(m.number, m.outgoing);
        std::string line = engine::formatString("%s %u %s", m.outgoing ? "->" : "<-", m.number, name ? name : "(no name)");
        if (!isHeartbeat(m.number)) remember("game " + line);
        // Replies with their size; requests with theirs only when asked for every detail.
        bool sized = !m.outgoing || m_level == kVerbose;
        if (m_level == kVerbose || (m_level == kNormal && !isHeartbeat(m.number)))
            std::printf("game %s%s\n", line.c_str(), sized ? engine::formatString(" (%u bytes)", m.bytes).c_str() : "");
    }
}

// A scene is named after its first window, which then enters as a window too: one entry for both.
void RoadTrace::noteScreen(const std::string& name) {
    if (m_order.empty() || m_order.back() != name) m_order.push_back(name);
}

// Only direct repeats were merged, so going from A to B and back reads "A > B > A".
std::string RoadTrace::screenOrder() const {
    std::string out;
    for (const std::string& s : m_order) out += (out.empty() ? "" : " > ") + s;
    return out;
}

// Uses find() because operator[] would add an entry for each number asked about, which a const
// method cannot do.
unsigned RoadTrace::sentCount(uint16_t number) const {
    auto it = m_sent.find(number);
    return it == m_sent.end() ? 0 : it->second;
}

unsigned RoadTrace::receivedCount(uint16_t number) const {
    auto it = m_received.find(number);
    return it == m_received.end() ? 0 : it->second;
}

// The last window in visit order that is not a toast. A wait mask counts here, unlike in
// seenWindow(); without windows the scene's name is the answer.
std::string RoadTrace::topClass() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    m_scratch.clear();
    if (scene) collectWindows(scene, m_scratch);
    for (auto it = m_scratch.rbegin(); it != m_scratch.rend(); ++it)
        if (!dynamic_cast<QZ_MessageBox4*>(it->node.get())) return m_query.classOf(it->node.get());
    return m_query.sceneName(scene);
}

std::string RoadTrace::screenOnTop() { return topClass() + " " + windowsShown(); }

std::string RoadTrace::windowsShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<Window> windows;
    if (scene) collectWindows(scene, windows);
    std::string out = "(scene " + m_query.sceneName(scene) + "; windows:";
    if (windows.empty()) out += " none";
    for (const Window& w : windows) out += " " + describe(w.node.get());
    return out + ")";
}

// seenWindow() passes over these two classes, so that neither hides the window that came before
// it.
bool RoadTrace::isBar(const engine::Node* window) {
    const std::string& name = m_query.classOf(window);
    return name == "QZ_LayerChatMain" || name == "QZ_LayerRoleInfoHeader";
}

// Starts at the parent, so a window passed in yields the one around it, not itself. Unlike
// collectWindows() it does not stop at lists: from a button in a table cell it climbs past the
// cell to the window that holds the list.
engine::Node* RoadTrace::windowOf(engine::Node* node) {
    for (engine::Node* p = node ? node->getParent() : nullptr; p; p = p->getParent())
        if ((dynamic_cast<QZ_LayerWindow*>(p) && !dynamic_cast<QZ_TableCell*>(p)) || dynamic_cast<QZ_MessageBoxBase*>(p))
            return p;
    return nullptr;
}


// Picks the window that came last, not the one drawn on top: with A from look 5 and B from look 9
// it is B, even if A stands later in the tree. Hidden windows, toasts, wait masks and bars are
// skipped.
engine::Node* RoadTrace::seenWindow() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    std::vector<Window> windows;
    collectWindows(scene, windows);
    engine::Node* seen = nullptr;
    unsigned long latest = 0;
    for (const Window& w : windows) {
        engine::Node* node = w.node.get();
        if (!node || !NodeQuery::isShown(node) || dynamic_cast<QZ_MessageBox4*>(node) || dynamic_cast<QZ_MessageBox3*>(node) ||
            isBar(node))
            continue;
        unsigned long came = m_looks + 1;  // not traced yet: it came now
        for (const Window& o : m_windows)
            if (o.raw == w.raw && o.name == w.name && o.node.alive()) came = o.came;
        // The strict comparison lets the first in visit order win among windows that came at the
        // same look, so an outer window goes before one inside it.
        if (!seen || came > latest) {
            seen = node;
            latest = came;
        }
    }
    return seen;
}

// Falls back to the scene's name when no window qualifies, so the answer may be a scene or a
// window class.
std::string RoadTrace::seenScreen() {
    engine::Node* w = seenWindow();
    return w ? m_query.classOf(w) : m_query.sceneName(engine::Director::getInstance()->getRunningScene());
}
