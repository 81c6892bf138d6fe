/*
 * Opens the main scene and drives it through a script of steps, one at a time, from a scheduler
 * callback. setUp cuts the script into steps and queues the registration; from then on Walk::frame
 * opens the scene, puts it back when another scene has replaced it, and runs the next step at
 * fixed frame intervals. Waiting for the role record goes by wall time, everything after it by
 * frame count. busy tells the caller when the last step has run.
 */
#include "MainSceneWalk.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "Common/SocketConnection.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SelectorResolver.h"

namespace {

constexpr double kRoleWaitSeconds = 10.0;  // wall time: a fast run steps frames without sleeping
constexpr long kStepFrames = 30;
constexpr int kReopens = 5;

// The shown screen's class (and arguments for a placeholder).
std::string screenName(QZ_LayerWindow* w) {
    if (!w) return "none";
    if (auto* p = dynamic_cast<QZ_PlaceholderWindow*>(w)) return p->describe();
    // The name is the compiler's mangled one. Where that is a length followed by the class, as in
    // "12QZ_SceneMain", dropping the digits leaves "QZ_SceneMain"; a name that starts with a
    // letter is kept whole.
    std::string name = typeid(*w).name();
    size_t i = 0;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;  // the mangled length
    return name.substr(i);
}

class Walk : public engine::Ref {
public:
    Walk(std::vector<std::string> steps, bool online) : m_steps(std::move(steps)), m_online(online) {}

    void frame(float) {
        ++m_frames;
        // Called on every frame until open has done its work, since open returns early while it
        // waits for the role.
        if (!m_opened) {
            open(false);
            return;
        }
        QZ_SceneMain* main = QZ_SceneMain::getRunning();
        // The scene is put back only while steps are left, so a run without a script opens it
        // once. The running scene is also compared with the one made here, so a main scene that is
        // merely not reported as running yet is not opened twice.
        if (!main && m_next < m_steps.size() && m_reopened < kReopens &&
            engine::Director::getInstance()->getRunningScene() != m_shown.get()) {
            // The start scenes of the login road still run and replaced it: open it again.
            ++m_reopened;
            open(true);
            return;
        }
        // The count restarts at 0 with each opening, so steps fall on frames 30, 60, 90 after it.
        // If no main scene runs on such a frame, the step waits for the next multiple.
        if (!main || m_next >= m_steps.size() || m_frames % kStepFrames != 0) return;
        // The index moves on before the step runs, so a step that fails is printed and passed
        // over, and a reopened scene continues with the following one.
        const std::string step = m_steps[m_next++];
        run(main, step);
        std::printf("walk: %s -> %s\n", step.c_str(), screenName(main->getLayerMain()).c_str());
        std::fflush(stdout);
    }

private:
    void open(bool again) {
        QZ_RoleData* role = QZ_RoleData::getInstance();
        // Measured from the construction of the walk, so the time the link needs to come up counts
        // towards the limit.
        double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
        if (!again && m_online && role->getUID() == 0 && waited < kRoleWaitSeconds) {
            // Asked once the link is up, again every 2 s until the record comes.
            if (SocketConnection::get().isConnected() && waited >= m_nextAsk) {
                // A link that is up after 0.7 seconds gives requests at about 0.7, 2.7 and 4.7
                // seconds. m_nextAsk starts at 0, so the first one goes out as soon as there is a
                // connection.
                m_nextAsk = waited + 2.0;
                role->cs_role_info();
                std::printf("walk: asked for the role record\n");
            }
            return;
        }
        // Reached after the wait ran out, or on a reopening, which does not wait again.
        if (m_online && role->getUID() == 0) std::printf("walk: no role record; opening without it\n");
        m_opened = true;
        m_frames = 0;
        engine::Scene* scene = QZ_SceneMain::scene();
        m_shown = scene;
        engine::Director::getInstance()->replaceScene(scene);
        std::printf("walk: main scene %s (role %d, level %d)\n", again ? "opened again" : "opened", role->getUID(),
                    role->getLevel());
        std::fflush(stdout);
    }

    static void run(QZ_SceneMain* main, const std::string& step) {
        if (step.rfind("press:", 0) == 0) {
            const std::string name = step.substr(6);
            // The shown screen is asked before the main scene, and the first that returns a
            // handler takes the press. With no screen shown the first entry is null, its cast
            // gives null and it is passed over.
            engine::Ref* targets[] = {main->getLayerMain(), main};
            for (engine::Ref* target : targets) {
                auto* resolver = dynamic_cast<engine::SelectorResolver*>(target);
                if (!resolver) continue;
                if (engine::SEL_MenuHandler handler = resolver->onResolveCCBCCMenuItemSelector(target, name)) {
                    (target->*handler)(nullptr);
                    return;
                }
            }
            std::printf("walk: no selector %s\n", name.c_str());
            return;
        }
        int group = 0, screen = 0;
        // Both numbers are needed: "2,7" enters group 2, screen 7, while "2" converts one number
        // and is reported as a bad step.
        if (std::sscanf(step.c_str(), "%d,%d", &group, &screen) == 2)
            main->enterLayer(group, screen, false);
        else
            std::printf("walk: bad step %s\n", step.c_str());
    }

public:
    // False until the scene has been opened, so even an empty script keeps the runner busy that
    // long.
    bool done() const { return m_opened && m_next >= m_steps.size(); }

private:
    std::vector<std::string> m_steps;
    bool m_online;
    double m_nextAsk = 0;
    int m_reopened = 0;
    engine::WeakRef<engine::Scene> m_shown;  // the scene made with the main scene
    bool m_opened = false;
    long m_frames = 0;
    size_t m_next = 0;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

Walk* g_walk = nullptr;

void tearDown() { engine::safeRelease(g_walk); }

std::vector<std::string> split(const std::string& script) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= script.size()) {
        size_t end = script.find(';', start);
        if (end == std::string::npos) end = script.size();
        // Empty pieces are dropped: "1,2;;3,4;" gives two steps and an empty script none.
        if (end > start) out.push_back(script.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

void MainSceneWalk::setUp(int& argc, char** argv) {
    bool wanted = false;
    bool online = false;  // "--game" stays for the game link to take
    std::string script;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--main-scene") == 0) {
            wanted = true;
            continue;
        }
        if (std::strcmp(argv[i], "--walk") == 0 && i + 1 < argc) {
            // --walk alone is enough to open the main scene.
            wanted = true;
            script = argv[++i];
            continue;
        }
        // Noted but left in argv. The game link removes the option when it sets up, so this setUp
        // has to run before that one to see it.
        if (std::strcmp(argv[i], "--game") == 0) online = true;
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (!wanted) return;
    g_walk = new Walk(split(script), online);
    std::atexit(tearDown);
    // Put off to the main thread's queue because the walk needs the director's scheduler. The
    // callback reads g_walk, which stays set until exit.
    engine::MainThreadQueue::getInstance()->post([] {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([](float dt) { g_walk->frame(dt); }, g_walk, 0,
                                                                       false);
    });
}

bool MainSceneWalk::busy() { return g_walk && !g_walk->done(); }
